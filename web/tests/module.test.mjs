// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition's module against the native kazane-chart (KAZANE_CHART, the path `make
// test-web` gives): every cell of the grid, the batch lines byte for byte, and the birth check's
// messages. KAZANE_WEB is the folder `make web` built.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

const chartProgram = process.env.KAZANE_CHART;
const web = process.env.KAZANE_WEB;
assert.ok(chartProgram && web, 'KAZANE_CHART and KAZANE_WEB name the native program and the web build');

const { loadKazane } = await import(path.join(web, 'site', 'kazane.mjs'));
const kazane = await loadKazane({ wasmBinary: fs.readFileSync(path.join(web, 'site', 'kazane-engine.wasm')) });

// English messages from the native program, as a program without a catalogue writes them.
const english = { ...process.env, LC_ALL: 'C', LANGUAGE: '' };
const japanese = { ...process.env, LC_ALL: 'ja_JP.UTF-8', LANGUAGE: '' };

function run(program, args, input, env = english) {
  const result = spawnSync(program, args, { input, env, maxBuffer: 1 << 28 });
  assert.equal(result.error, undefined);
  return { status: result.status, out: result.stdout.toString(), err: result.stderr.toString() };
}

// A birth both ways: the module's request and kazane-chart's arguments.
function commandLine(birth, conventions, classical) {
  const args = classical ? ['--classical'] : [];
  for (const [key, word] of Object.entries(conventions)) args.push(`--${key}=${word}`);
  if (birth.sex) args.push(`--sex=${birth.sex}`);
  if (birth.place) args.push(`--place=${birth.place}`);
  if (birth.lon) args.push(`--longitude=${birth.lon}`);
  if (birth.utc) args.push(`--utc-offset=${birth.utc}`);
  if (birth.pass) args.push(`--dst=${birth.pass}`);
  args.push(birth.date);
  if (birth.time) args.push(birth.time);
  else if (birth.period) args.push(String(birth.period));
  return args;
}

const births = [
  { what: 'a date alone', birth: { date: '2000-02-29' } },
  { what: 'a period', birth: { date: '1975-03-12', period: 7 } },
  { what: 'summer time', birth: { date: '1949-06-15', time: '08:30', sex: 'f' } },
  { what: 'the repeated summer hour, second pass', birth: { date: '1948-09-12', time: '00:30', pass: 2 } },
  { what: 'the repeated summer hour, no pass', birth: { date: '1951-09-09', time: '00:10' } },
  { what: 'a prefecture, mean solar time', birth: { date: '1975-03-12', time: '11:23', place: '東京都' }, conventions: { 'solar-time': 'mean' } },
  { what: 'a longitude abroad, true solar time', birth: { date: '1990-07-04', time: '14:05', lon: '-74.01', utc: '-05:00' }, conventions: { 'solar-time': 'true' } },
  { what: '23:30', birth: { date: '2024-03-09', time: '23:30' } },
  { what: '23:30, the day changing at 23', birth: { date: '2024-03-09', time: '23:30' }, conventions: { 'day-change': '23' } },
  { what: 'before 立春 on its day, by the day', birth: { date: '2024-02-04', time: '16:00' } },
  { what: 'before 立春 on its day, by the minute', birth: { date: '2024-02-04', time: '16:00' }, conventions: { 'term-rule': 'time' } },
  { what: 'after 立春 on its day, by the minute', birth: { date: '2024-02-04', time: '18:00' }, conventions: { 'term-rule': 'time' } },
  { what: 'a 節 day by the period', birth: { date: '2024-02-04', period: 9 }, conventions: { 'term-rule': 'time' } },
  { what: '23:30 on the day\'s own 子', birth: { date: '2000-01-01', time: '23:30' }, conventions: { 'late-zi': 'same' } },
  { what: 'after 立春 by the minute on China\'s clock', birth: { date: '2024-02-04', time: '16:48' }, conventions: { 'term-rule': 'time', 'term-clock': 'cst' } },
  { what: 'the main hidden stems only', birth: { date: '2024-06-10', time: '12:00' }, conventions: { 'hidden-stems': 'main' } },
  { what: 'the last day', birth: { date: '2199-12-31', period: 13, sex: 'm' } },
];

// kazane-chart's grid: the birth line, the headings, a row a pillar (the stars' lines joined by
// ","), then the notice line when there is one.
function nativeGrid(birth, conventions, classical) {
  const { status, out, err } = run(chartProgram, commandLine(birth, conventions, classical));
  assert.equal(status, 0, err);
  const lines = out.split('\n');
  const rows = lines.slice(2, 6).map((line) => line.split('\t'));
  return {
    headings: lines[1].split('\t').slice(1),
    columns: [1, 2, 3, 4].map((column) => rows.map((row) => row[column])),
    notice: lines[6],
  };
}

test('every cell of the grid is the one kazane-chart gives, in both notations', () => {
  for (const { what, birth, conventions = {} } of births) {
    for (const classical of [false, true]) {
      const expected = nativeGrid(birth, conventions, classical);
      const answer = kazane.chart({ birth, conventions, classical });
      const label = `${what}${classical ? ', classical' : ''}`;
      assert.equal(answer.accepted, true, label);
      assert.deepEqual(answer.headings, expected.headings, label);
      const columns = ['basic', 'gods', 'stages', 'stars'].map((key) => answer.cells[key].map((cell) => cell.text.replaceAll('\n', ',')));
      assert.deepEqual(columns, expected.columns, label);
      assert.equal(answer.noticeLine, expected.notice, label);
    }
  }
});

test('every shown cell has its 根拠, the 基本欄 its pillar and its hidden stem', () => {
  const answer = kazane.chart({ birth: { date: '1990-07-04', time: '14:05', lon: '-74.01', utc: '-05:00' } });
  const headings = (cell) => cell.why.map((index) => answer.paragraphs[index].heading);
  assert.deepEqual(headings(answer.cells.basic[3]), ['時柱', '時柱の蔵干']);
  assert.deepEqual(headings(answer.cells.stages[0]), ['年柱の十二運']);
  for (const key of ['basic', 'gods', 'stages'])
    for (const cell of answer.cells[key]) if (cell.text.trim()) assert.ok(cell.why.length > 0, `${key} ${cell.text}`);
  const unknownHour = kazane.chart({ birth: { date: '1990-07-04' } });
  assert.deepEqual(unknownHour.cells.basic[3], { text: '', why: [] });
});

// The refusals both programs word with the one birth check; kazane-chart names them in Japanese
// under the Japanese catalogue.
const refusals = [
  { what: 'a clock time out of the day', birth: { date: '2000-01-01', time: '25:00' }, field: 'time' },
  { what: 'a time that never existed', birth: { date: '1948-05-02', time: '00:30' }, field: 'time' },
  { what: 'an unreadable longitude', birth: { date: '2000-01-01', lon: 'abc' }, field: 'lon' },
  { what: 'a UTC offset past 14 hours', birth: { date: '2000-01-01', lon: '10', utc: '+15:00' }, field: 'utc' },
  { what: 'a UTC offset without a longitude', birth: { date: '2000-01-01', utc: '-05:00' }, field: 'utc' },
  { what: 'a prefecture and a longitude', birth: { date: '2000-01-01', place: '東京都', lon: '139.69' }, field: 'lon' },
];

test('a birth the check refuses gives the message the desktop gives', () => {
  for (const { what, birth, field } of refusals) {
    const answer = kazane.chart({ birth });
    assert.equal(answer.accepted, false, what);
    assert.equal(answer.field, field, what);
    const native = run(chartProgram, commandLine(birth, {}, false), '', japanese);
    assert.equal(native.status, 2, what);
    assert.ok(native.err.endsWith(`${answer.message}\n`), `${what}: ${native.err} / ${answer.message}`);
  }
  const outside = kazane.chart({ birth: { date: '2000-01-01', period: 2, time: '08:15' } });
  assert.equal(outside.message, '時刻 08:15 は選んだ時間帯（午前1時～午前3時）に入っていません。');
  const badDate = kazane.chart({ birth: { date: '2023-02-29' } });
  assert.deepEqual([badDate.accepted, badDate.field], [false, 'date']);
});

test('full-width digits read as the desktop reads them; an unknown choice in a link is a notice', () => {
  const typed = kazane.chart({ birth: { date: '１９７５-03-12', time: '１１：２３' } });
  const plain = kazane.chart({ birth: { date: '1975-03-12', time: '11:23' } });
  assert.deepEqual(typed.cells, plain.cells);
  const linked = kazane.chart({ birth: { date: '1975-03-12', place: '東京' , sex: 'x' } });
  assert.equal(linked.accepted, true);
  assert.equal(linked.notices[0], '性別「x」は読めません。性別は「男」か「女」です。');
});

test('a request the module cannot read is a fault, not a chart', () => {
  assert.throws(() => kazane.chart({ birth: { date: '2000-01-01', period: 14 } }), /period/);
  assert.throws(() => kazane.chart({ birth: { date: '2000-01-01' }, conventions: { 'term-rule': 'hour' } }), /term-rule/);
});

// Some thousands of batch lines: every hour form, days across the years, the 節 days and the
// lines kazane-chart refuses.
function batchInput() {
  const lines = [];
  let day = Date.UTC(1600, 0, 1);
  const step = 86400000 * 73.37;
  for (let i = 0; day < Date.UTC(2200, 0, 1); i += 1, day += step) {
    const date = new Date(day).toISOString().slice(0, 10);
    const hour = i % 3 === 0 ? String(i % 14) : i % 3 === 1 ? `${String(i % 24).padStart(2, '0')}:${String((i * 7) % 60).padStart(2, '0')}` : '';
    lines.push(hour ? `${date} ${hour}` : date);
  }
  for (let month = 1; month <= 12; month += 1) for (const hour of ['0', '13', '23:59', '00:00']) lines.push(`2024-${String(month).padStart(2, '0')}-05 ${hour}`);
  lines.push('', '  1999-01-01\t5  ', '1999-02-30', '1599-12-31', '2000-01-01 14', '2000-01-01 1 2', '1948-05-02 00:30', '２０００-０１-０１ １２:００', 'x\u001b[2J', '2000-01-01 12:00\r');
  return `${lines.join('\n')}\n2001-01-01 3`;
}

test('kazane-batch.mjs writes what kazane-chart --batch writes, byte for byte', () => {
  const input = batchInput();
  assert.ok(input.split('\n').length > 3000);
  for (const args of [[], ['--classical'], ['--term-rule=time', '--day-change=23']]) {
    const native = run(chartProgram, ['--batch', ...args], input);
    const module = run(process.execPath, [path.join(web, 'kazane-batch.mjs'), ...args], input);
    assert.equal(module.out, native.out, args.join(' '));
    assert.equal(module.err, native.err, args.join(' '));
    assert.equal(module.status, native.status);
    assert.equal(native.status, 1);
  }
});

// kazane-chart's comma-separated records, CR LF.
function records(text) {
  return text.split('\r\n').filter(Boolean).map((line) => line.split(','));
}

test('the luck pillars and the 年運 are the ones kazane-chart luck gives', () => {
  const cases = [
    { birth: { date: '1975-03-12', time: '11:23', sex: 'f', place: '東京都' }, conventions: {} },
    { birth: { date: '1990-07-04', time: '14:05', sex: 'm' }, conventions: { 'luck-method': 'minutes' } },
    { birth: { date: '2000-01-01', time: '11:30', sex: 'm' }, conventions: { 'luck-rounding': 'months', 'term-clock': 'cst' } },
  ];
  for (const { birth, conventions } of cases) {
    for (const classical of [false, true]) {
      const args = ['luck', '--csv', '--years=2025-2034', ...commandLine(birth, conventions, classical)];
      const native = run(chartProgram, args, '', { ...english, KAZANE_TODAY: '2025-06-15' });
      assert.equal(native.status, 0, native.err);
      const lines = records(native.out);
      const answer = kazane.luck({ birth, conventions, classical, today: '2025-06-15', firstYear: 2025, lastYear: 2034 });
      assert.deepEqual(answer.pillars.slice(1).map((row) => row.columns), lines.filter((r) => r[0] === '大運').map((r) => r.slice(6, 13)));
      assert.deepEqual(answer.years.map((row) => row.columns), lines.filter((r) => r[0] === '年運').map((r) => r.slice(2, 9)));
    }
  }
  // 日数法's remainder kept as months: 25 days, 8 years and 4 months.
  const months = kazane.luck({ birth: { date: '2000-01-01', time: '11:30', sex: 'm' }, conventions: { 'luck-rounding': 'months' }, today: '2025-06-15' });
  assert.match(months.startAge, /^立運 8歳4か月　/);
  assert.match(months.method, /1日を4か月/);
  const noSex = kazane.luck({ birth: { date: '1975-03-12' }, today: '2025-06-15' });
  assert.equal(noSex.needsSex, true);
});

test('a month of the 万年暦 is the one kazane-chart calendar gives, with each day\'s 日運', () => {
  for (const [month, classical] of [['2024-02', false], ['1600-01', true], ['2199-12', false]]) {
    const native = run(chartProgram, ['calendar', '--csv', ...(classical ? ['--classical'] : []), month]);
    assert.equal(native.status, 0, native.err);
    const answer = kazane.month({ month, classical, birth: { date: '1975-03-12', time: '11:23' } });
    const days = answer.days.map((day) => [day.date, day.weekday, day.year, day.month, day.day, day.term ?? '', day.termTime ?? '']);
    assert.deepEqual(days, records(native.out));
    for (const day of answer.days) assert.equal(day.dayLuck[0], day.day);
  }
  assert.throws(() => kazane.month({ month: '2200-01' }), /month/);
});

test('the search from pillars finds the dates kazane-chart find finds, and words an impossible query alike', () => {
  const sixty = kazane.tables().sixty.map((names) => names[1]);
  for (const query of [{ year: 0, month: 2, day: 0 }, { year: 51, month: 15, day: 53, hour: 42 }]) {
    const names = [query.year, query.month, query.day, query.hour].filter((p) => p !== undefined).map((p) => sixty[p]);
    const native = run(chartProgram, ['find', '--csv', ...names]);
    assert.equal(native.status, 0, native.err);
    const answer = kazane.find(query);
    assert.ok(answer.matches.length > 0, answer.message);
    assert.deepEqual(answer.matches.map((m) => [m.date, m.period ? String(m.period) : '']), records(native.out));
  }
  const impossible = kazane.find({ year: 0, month: 50, day: 0, classical: true });
  const native = run(chartProgram, ['find', sixty[0], sixty[50], sixty[0]], '', japanese);
  assert.ok(native.err.endsWith(`${impossible.message}\n`), `${native.err} / ${impossible.message}`);
});

test('the readings of two births come as texts; a name stays as it was typed', () => {
  const name = '<img src=x onerror=alert(1)>';
  const answer = kazane.readings({ a: { date: '1975-03-12', time: '11:23', sex: 'f' }, b: { date: '1980-07-01', period: 5, name }, today: '2025-06-15' });
  assert.equal(answer.readings.length, 12);
  const personality = answer.readings.find((reading) => reading.name === 'personality');
  assert.deepEqual(personality.blocks.map((block) => block.heading), ['上段', name]);
  const refused = kazane.readings({ a: { date: '1975-03-12', time: '25:00' }, today: '2025-06-15' });
  assert.deepEqual([refused.accepted, refused.row], [false, 'a']);
});

test('the full chart and its relations to a second birth are the ones kazane-chart full gives', () => {
  for (const classical of [false, true]) {
    const native = run(chartProgram, ['full', '--csv', ...(classical ? ['--classical'] : []), '--with=1980-07-01/10:00', '1975-03-12', '11:23']);
    assert.equal(native.status, 0, native.err);
    const expected = records(native.out).map((r) => (r[0] === '関係' || r[0] === '相互' ? r.slice(0, -1) : r));
    const answer = kazane.full({ birth: { date: '1975-03-12', time: '11:23' }, with: { date: '1980-07-01', time: '10:00' }, classical });
    const got = [];
    for (const p of answer.pillars) for (const h of p.hidden) got.push(['蔵干', p.name, h.stem, h.god, String(h.fromDay), h.toDay < 0 ? '' : String(h.toDay), h.chosen ? '1' : '0']);
    for (const p of answer.pillars) got.push(['納音', p.name, p.nayin]);
    got.push(['胎元', answer.conception], ['命宮', answer.lifePalace], ['身宮', answer.bodyPalace]);
    for (const r of answer.relations) got.push(['関係', r.kind, r.pillars.join('+')]);
    got.push(['五行', ...answer.elements.flatMap((e) => [e.name, String(e.visible)])]);
    got.push(['五行蔵干', ...answer.elements.flatMap((e) => [e.name, String(e.withHidden)])]);
    got.push(['十二運エネルギー', ...answer.pillars.flatMap((p) => [p.name, String(p.energy)]), '合計', String(answer.energyTotal)]);
    for (const m of answer.mutual) got.push(['相互', m.kind, m.first, m.second]);
    assert.deepEqual(got, expected);
  }
});
