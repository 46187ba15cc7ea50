// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition's module against the native kazane-chart (KAZANE_CHART, the path `make
// test-web` gives): every cell of the grid, the batch lines byte for byte, and the birth check's
// messages. KAZANE_WEB is the folder `make web` built.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, test } from 'node:test';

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

// The range call's checksum in JavaScript: FNV-1a of 32 bits over each line (its CR LF included)
// four bytes at a time, little-endian, the last four padded with zero bytes.
function rangeChecksum(out) {
  let checksum = 2166136261;
  for (let start = 0; start < out.length; ) {
    const end = out.indexOf(0x0a, start) + 1;
    for (let at = start; at < end; at += 4) {
      let word = 0;
      for (let byte = 0; byte < 4 && at + byte < end; byte += 1) word |= out[at + byte] << (8 * byte);
      checksum = Math.imul(checksum ^ word, 16777619) >>> 0;
    }
    start = end;
  }
  return checksum;
}

test('a range of days counts and sums the lines kazane-chart --batch writes for them', () => {
  const cases = [
    { from: '1600-01-01', to: '1600-02-20', args: [], request: {} },
    { from: '1999-12-25', to: '2000-03-10', args: ['--classical'], request: { classical: true } },
    { from: '2024-01-20', to: '2024-03-01', args: ['--term-rule=time', '--day-change=23'], request: { conventions: { 'term-rule': 'time', 'day-change': '23' } } },
    { from: '2199-12-31', to: '2199-12-31', args: [], request: {} },
  ];
  for (const { from, to, args, request } of cases) {
    const lines = [];
    for (let day = Date.parse(from); day <= Date.parse(to); day += 86400000)
      lines.push(`${new Date(day).toISOString().slice(0, 10)} ${lines.length % 14}\n`);
    const native = spawnSync(chartProgram, ['--batch', ...args], { input: lines.join(''), env: english, maxBuffer: 1 << 28 });
    assert.equal(native.status, 0, native.stderr.toString());
    const answer = kazane.batchRange({ from, to, ...request });
    assert.deepEqual(answer, { lines: lines.length, bytes: native.stdout.length, fnv1a: rangeChecksum(native.stdout) }, `${from} ${to}`);
  }
  // A day left out changes the checksum.
  const whole = kazane.batchRange({ from: '2000-01-01', to: '2000-01-31' });
  assert.notEqual(kazane.batchRange({ from: '2000-01-02', to: '2000-01-31' }).fnv1a, whole.fnv1a);
  for (const [from, to] of [['2000-01-02', '2000-01-01'], ['1599-12-31', '1600-01-01'], ['2199-12-31', '2200-01-01'], ['2000-02-30', '2000-03-01'], ['', '2000-01-01']])
    assert.throws(() => kazane.batchRange({ from, to }), /from, to/, `${from} ${to}`);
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

// A chart file of persons: every era form, the late 子 period, every detail, the book's fields
// with the characters its escapes are for, a name beyond the BMP and one with a comma and quotes;
// then the lines the desktop's import reports: no chart line, no day, a detail the check drops,
// an earlier line again, and a day past its month's end.
const personLines = [
  '山田花子,昭和,50,4,12,9:00～10:59,,,,,,,,,,,,,,,,,09:30,女,東京都,,,,やまだ はなこ,"友人,大学",一行目\\n二行目 \\\\ 終わり',
  '"田中,""次郎""",西暦,1990,7,4,13:00～14:59,,,,,,,,,,,,,,,,,14:05,男,,-74.01,-05:00',
  '鈴木 𠮷,令和,6,2,29,23:00～23:59',
  '夏時間,昭和,24,9,11,23:00～0:59,,,,,,,,,,,,,,,,,00:30,,,,,2',
  '',
  '名無し,江戸,5,1,1,不明',
  '途中,西暦,1990,13,1,不明',
  '時刻違い,平成,3,5,1,3:00～4:59,,,,,,,,,,,,,,,,,08:15',
  '山田花子,西暦,1975,4,12,9:00～10:59,,,,,,,,,,,,,,,,,09:30,女,東京都',
  'ﾊﾝｶｸ,平成,3,2,31,不明',
];

// The text in code page 932, by the C library's own conversion.
function shiftJis(text) {
  const result = spawnSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'], { input: text });
  assert.equal(result.status, 0, result.stderr.toString());
  return result.stdout;
}

const scratch = fs.mkdtempSync(path.join(process.env.TMPDIR ?? '/tmp', 'kazane-web-'));
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

// The same bytes through kazane-chart book import into a fresh book: the lines reported (their
// numbers and words) and the summary, and the book's export under `exportArgs`.
function nativeImport(name, bytes, exportArgs = []) {
  const file = path.join(scratch, name);
  const book = path.join(scratch, `${name}.sqlite`);
  fs.writeFileSync(file, bytes);
  const imported = run(chartProgram, ['book', `--book=${book}`, 'import', file], '', japanese);
  const problems = imported.err
    .split('\n')
    .filter(Boolean)
    .map((line) => /:(\d+): (.*)$/.exec(line))
    .map((match) => [Number(match[1]), match[2]]);
  const out = path.join(scratch, `${name}.out.csv`);
  const exported = run(chartProgram, ['book', `--book=${book}`, 'export', out, ...exportArgs], '', japanese);
  assert.equal(exported.status, 0, exported.err);
  return { problems, summary: imported.out.trim(), exported: fs.readFileSync(out) };
}

test('a chart file of persons reads as the desktop book imports it, in each encoding, and writes back as its export', () => {
  const text = `${personLines.join('\r\n')}\r\n`;
  const utf16 = Buffer.from(`\ufeff${text}`, 'utf16le');
  const encodings = [
    ['UTF-8 with BOM', Buffer.from(`\ufeff${text}`)],
    ['UTF-8', Buffer.from(text.replaceAll('\r\n', '\n'))],
    ['UTF-16LE', utf16],
    ['Shift_JIS', shiftJis(text.replace('鈴木 𠮷', '鈴木 吉'))],
  ];
  for (const [encoding, bytes] of encodings) {
    const native = nativeImport(`persons-${encoding}.csv`, bytes);
    const answer = kazane.readFile({}, bytes);
    assert.equal(answer.read, true, encoding);
    assert.deepEqual(answer.problems.map((p) => [p.line, p.message]), native.problems, encoding);
    assert.deepEqual(answer.problems.map((p) => p.line), [6, 7, 8, 9], encoding);
    assert.equal(answer.summary, native.summary, encoding);
    assert.deepEqual(answer.persons.map((p) => p.line), [1, 2, 3, 4, 8, 10], encoding);
    // Written back: what the desktop book writes of the same persons, byte for byte.
    const written = kazane.writeFile({ persons: answer.persons.map(({ birth, book }) => ({ birth, book })) });
    assert.deepEqual(written.refused, []);
    assert.equal(written.written, 6);
    assert.equal(Buffer.from(written.bytes).toString('hex'), native.exported.toString('hex'), encoding);
  }
});

test('a person read keeps every field for the page: the birth as its fields hold it and the book\'s fields', () => {
  const answer = kazane.readFile({}, Buffer.from(personLines.slice(0, 4).join('\r\n')));
  assert.deepEqual(answer.persons[0].birth, { date: '1975-04-12', era: '昭和', period: 6, name: '山田花子', time: '09:30', sex: 'f', place: '東京都' });
  assert.deepEqual(answer.persons[0].book, { furigana: 'やまだ はなこ', group: '友人,大学', memo: '一行目\n二行目 \\ 終わり' });
  assert.deepEqual(answer.persons[1].birth, { date: '1990-07-04', era: '西暦', period: 8, name: '田中,"次郎"', time: '14:05', sex: 'm', lon: '-74.01', utc: '-05:00' });
  assert.equal(answer.persons[2].birth.period, 13);
  assert.equal(answer.persons[3].birth.pass, 2);
  // The page shows the birth as the chart call words it for the same fields.
  for (const person of answer.persons) assert.equal(person.shown, kazane.chart({ birth: person.birth }).line);
});

test('the notation and the conventions of a written file are the ones the desktop book export takes', () => {
  const bytes = Buffer.from(personLines.slice(0, 4).join('\r\n'));
  const native = nativeImport('persons-classical.csv', bytes, ['--classical', '--term-rule=time', '--day-change=23']);
  const { persons } = kazane.readFile({}, bytes);
  const written = kazane.writeFile({ persons, classical: true, conventions: { 'term-rule': 'time', 'day-change': '23' } });
  assert.equal(Buffer.from(written.bytes).toString(), native.exported.toString());
});

test('a person the page holds already, or an earlier line, is not read again; a file of no text is refused', () => {
  const bytes = Buffer.from(personLines.slice(0, 4).join('\n'));
  const first = kazane.readFile({}, bytes);
  const again = kazane.readFile({ known: first.persons.map((person) => person.birth) }, bytes);
  assert.deepEqual(again.persons, []);
  assert.deepEqual(again.problems.map((p) => [p.line, p.added]), [[1, false], [2, false], [3, false], [4, false]]);
  assert.equal(again.problems[1].message, '「田中,"次郎"」は同じ氏名・生年月日で名簿にあります。加えませんでした');
  assert.equal(again.summary, '0 人を名簿に加えました。加えなかった行が 4 行あります。');
  // A person the page saved from its rows (the era as the list shows it) is the same person.
  const saved = { date: '1990-07-04', era: '西暦', period: 0, time: '14:05', name: '田中,"次郎"', sex: 'm', lon: '-74.01', utc: '-05:00' };
  assert.deepEqual(kazane.readFile({ known: [saved] }, bytes).persons.map((p) => p.line), [1, 3, 4]);

  for (const bytesOfNoText of [Buffer.alloc(0), Buffer.from('\x01\x02\x7f garbage')]) {
    assert.deepEqual(kazane.readFile({}, bytesOfNoText), { read: false, message: 'ファイルの内容に異常がありました。' });
  }
  // Shift_JIS with a byte that is no code spoils its own line only.
  const spoiled = Buffer.concat([shiftJis('甲,平成,1,1,1,不明\r\n'), Buffer.from([0x81, 0x20, 0x0d, 0x0a]), shiftJis('乙,平成,1,1,2,不明\r\n')]);
  const read = kazane.readFile({}, spoiled);
  assert.deepEqual(read.persons.map((p) => p.birth.name), ['甲', '乙']);
  assert.deepEqual(read.problems.map((p) => [p.line, p.message]), [[2, 'ファイルの文字コードで文字にならないバイトがあります。加えませんでした']]);
});

test('a written file leaves out a birth the check refuses and names it by its place', () => {
  const written = kazane.writeFile({ persons: [{ birth: { date: '1948-05-02', time: '00:30', name: 'x' } }, { birth: { date: '2000-01-01', name: 'y' } }] });
  assert.equal(written.written, 1);
  assert.deepEqual(written.refused.map((r) => r.index), [0]);
  assert.match(written.refused[0].message, /00:30/);
  assert.equal(Buffer.from(written.bytes).subarray(0, 3).toString('hex'), 'efbbbf');
  assert.ok(Buffer.from(written.bytes).toString().startsWith('\ufeffy,西暦,2000,1,1,'));
  assert.throws(() => kazane.writeFile({ persons: {} }), /persons: expected a list/);
});
