// SPDX-License-Identifier: GPL-3.0-or-later
// The batch's work done with lunar-javascript, for scale: reads "DATE [HOUR]" lines (HOUR an
// index 0-13, as batch-bench writes them) on standard input and writes for each the four
// pillars, the ten gods of the year and month stems and hidden stems and the stages of the
// year, month and day, one line a birth. NODE_PATH names the folder that holds the package.
'use strict';
const { Solar } = require('lunar-javascript');
const fs = require('fs');

const lines = fs.readFileSync(0, 'utf8').split('\n');
const out = [];
for (const line of lines) {
  if (!line) continue;
  const [date, hourText] = line.split(' ');
  const [year, month, day] = date.split('-').map(Number);
  // The index's period: 1 the early 子 from 0:00, 2-12 two hours each from 1:00, 13 the late 子.
  const index = Number(hourText || 0);
  const hour = index === 0 ? 12 : index === 1 ? 0 : index === 13 ? 23 : 2 * index - 3;
  const chart = Solar.fromYmdHms(year, month, day, hour, 0, 0).getLunar().getEightChar();
  out.push([chart.getYear(), chart.getMonth(), chart.getDay(), index ? chart.getTime() : '',
            chart.getYearShiShenGan(), chart.getMonthShiShenGan(), chart.getYearShiShenZhi().join(' '),
            chart.getMonthShiShenZhi().join(' '), chart.getYearDiShi(), chart.getMonthDiShi(),
            chart.getDayDiShi()].join(',') + '\r\n');
  if (out.length >= 4096) {
    fs.writeSync(1, out.join(''));
    out.length = 0;
  }
}
fs.writeSync(1, out.join(''));
