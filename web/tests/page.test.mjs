// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a real browser: the system's chromium driven by playwright-core (CHROMIUM, the
// path `make test-web` gives; nothing downloads a browser), one browser for every test, the site
// that `make web` built (KAZANE_WEB) served from this process on the loopback address. The grid
// is compared with the native kazane-chart (KAZANE_CHART); the pictures of the main views go to
// KAZANE_WEB/screenshots.
import assert from 'node:assert/strict';
import { execFile, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';
import { chromium } from 'playwright-core';

const chartProgram = process.env.KAZANE_CHART;
const web = process.env.KAZANE_WEB;
const browserPath = process.env.CHROMIUM ?? '/usr/bin/chromium';
assert.ok(chartProgram && web, 'KAZANE_CHART and KAZANE_WEB name the native program and the web build');
const site = path.join(web, 'site');
const shots = path.join(web, 'screenshots');
const top = path.resolve(import.meta.dirname, '..', '..');
const nativeBuild = path.resolve(chartProgram, '..', '..');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// A static server of the site, as any host serves it; it can be stopped to show the page
// working offline.
function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(site, name.endsWith('/') ? `${name}index.html` : name);
    if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
    response.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The readings as the native code gives them: the module's readings call compiled with the host's
// compiler against the desktop build's libraries, built while the browser starts.
const readingsHelper = path.join(web, 'readings-native');
function buildReadingsHelper() {
  const compiler = spawnSync('ccache', ['--version']).status === 0 ? ['ccache', 'g++'] : ['g++'];
  const libraries = ['readings', 'birth', 'chartfile', 'texts', 'engine'].map((layer) => path.join(nativeBuild, layer, `libkazane_${layer}.a`));
  const args = ['-std=c++20', '-O1', `-I${top}`, ...['web/tests/readings_native.cpp', 'web/api/request.cpp', 'web/api/detail_api.cpp'].map((file) => path.join(top, file))];
  return promisify(execFile)(compiler[0], [...compiler.slice(1), ...args, ...libraries, '-o', readingsHelper], { cwd: top });
}

function nativeReadings(request) {
  const result = spawnSync(readingsHelper, { input: JSON.stringify(request) });
  assert.equal(result.status, 0, result.stderr.toString());
  return JSON.parse(result.stdout.toString());
}

let browser;
let server;
let origin;
let helperBuilt;

before(async () => {
  fs.mkdirSync(shots, { recursive: true });
  helperBuilt = buildReadingsHelper();
  helperBuilt.catch(() => {});
  server = await serve();
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await chromium.launch({ executablePath: browserPath, args: ['--no-sandbox'] });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A fresh page (its own storage and service worker) that records every request and every error.
async function open({ width = 1100, height = 900, fragment = '' } = {}) {
  const context = await browser.newContext({ viewport: { width, height }, locale: 'ja-JP', serviceWorkers: 'allow' });
  const page = await context.newPage();
  const requests = [];
  const failed = [];
  const errors = [];
  context.on('request', (request) => requests.push(request.url()));
  context.on('requestfailed', (request) => failed.push(`${request.url()} ${request.failure()?.errorText}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${origin}/index.html${fragment}`);
  await page.waitForSelector('#loading', { state: 'hidden' });
  return { context, page, requests, failed, errors };
}

function run(args) {
  const result = spawnSync(chartProgram, args, { env: { ...process.env, LC_ALL: 'C', LANGUAGE: '' } });
  assert.equal(result.status, 0, result.stderr.toString());
  return result.stdout.toString();
}

// kazane-chart's grid of a birth, as its columns of cells (the stars joined by ",").
function nativeGrid(birth) {
  const args = [];
  if (birth.sex) args.push(`--sex=${birth.sex}`);
  if (birth.place) args.push(`--place=${birth.place}`);
  if (birth.lon) args.push(`--longitude=${birth.lon}`, `--utc-offset=${birth.utc}`);
  args.push(`${birth.year}-${String(birth.month).padStart(2, '0')}-${String(birth.day).padStart(2, '0')}`);
  if (birth.time) args.push(birth.time);
  const lines = run(args).split('\n');
  const rows = lines.slice(2, 6).map((line) => line.split('\t'));
  // The page shows each cell without the spaces that align the terminal's columns.
  return { headings: lines[1].split('\t').slice(1), columns: [1, 2, 3, 4].map((column) => rows.map((row) => row[column].trim())) };
}

// The grid as the page shows it, by columns.
async function pageGrid(page, chart = 0) {
  return page.evaluate((index) => {
    const section = document.querySelectorAll('.chart')[index];
    const headings = [...section.querySelectorAll('thead th')].slice(1).map((th) => th.textContent);
    const columns = [0, 1, 2, 3].map((column) =>
      [0, 1, 2, 3].map((pillar) => section.querySelector(`.cell[data-pillar="${pillar}"][data-column="${column}"]`).textContent.replaceAll('\n', ',')),
    );
    return { headings, columns };
  }, chart);
}

// Moves a focused select to the option whose value is given, with the arrow keys alone.
async function choose(page, value) {
  const [at, to] = await page.evaluate((wanted) => {
    const select = document.activeElement;
    return [select.selectedIndex, [...select.options].findIndex((option) => option.value === wanted)];
  }, value);
  assert.ok(to >= 0, `no option ${value}`);
  for (let i = at; i < to; i += 1) await page.keyboard.press('ArrowDown');
  for (let i = at; i > to; i -= 1) await page.keyboard.press('ArrowUp');
  assert.equal(await page.evaluate(() => document.activeElement.value), value);
}

async function focused(page) {
  return page.evaluate(() => document.activeElement.id);
}

// Types the upper row's birth with the keyboard only: Tab from the name field through the
// fields, the arrow keys in the lists, the details opened with Enter on their summary.
async function typeBirth(page, birth) {
  await page.focus('#a-name');
  await page.keyboard.type(birth.name ?? '');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'a-era');
  await choose(page, '西暦');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'a-year');
  await page.keyboard.press('Control+A');
  await page.keyboard.type(String(birth.year));
  await page.keyboard.press('Tab');
  await choose(page, String(birth.month));
  await page.keyboard.press('Tab');
  await choose(page, String(birth.day));
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'a-period');
  // A birth without a clock time takes its period (0, unknown, by default).
  if (!birth.time) await choose(page, String(birth.period ?? 0));
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'a-time');
  await page.keyboard.press('Control+A');
  if (birth.time) await page.keyboard.type(birth.time);
  else await page.keyboard.press('Delete');
  await page.keyboard.press('Tab');
  if (!(await page.evaluate(() => document.querySelector('fieldset.row .details').open))) await page.keyboard.press('Enter');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'a-sex');
  await choose(page, birth.sex ?? '');
  await page.keyboard.press('Tab');
  await choose(page, birth.lon ? 'lon' : birth.place ?? '');
  if (birth.lon) {
    await page.keyboard.press('Tab');
    await page.keyboard.type(birth.lon);
    await page.keyboard.press('Tab');
    await page.keyboard.type(birth.utc);
  }
}

const births = [
  { what: 'summer time', year: 1949, month: 6, day: 15, time: '08:30', sex: 'f', name: '夏時刻' },
  { what: 'a birthplace', year: 1975, month: 3, day: 12, time: '11:23', place: '東京都' },
  { what: 'a longitude abroad', year: 1990, month: 7, day: 4, time: '14:05', lon: '-74.01', utc: '-05:00' },
  { what: '23:30', year: 2024, month: 3, day: 9, time: '23:30', sex: 'm' },
  { what: 'a 節 day before its instant', year: 2024, month: 2, day: 4, time: '16:00' },
  { what: 'a date alone', year: 2000, month: 2, day: 29 },
];

test('a birth typed with the keyboard alone gives every cell kazane-chart gives', async () => {
  const { context, page, errors } = await open();
  for (const birth of births) {
    await typeBirth(page, birth);
    const shown = await pageGrid(page);
    assert.deepEqual(shown, nativeGrid(birth), birth.what);
    assert.equal(await page.textContent('.chart .message'), '', birth.what);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('a typed birth the check refuses shows the message and an empty grid', async () => {
  const { context, page } = await open();
  await typeBirth(page, { year: 1948, month: 5, day: 2, time: '00:30' });
  assert.match(await page.textContent('.chart .message'), /00:30/);
  assert.deepEqual((await pageGrid(page)).columns.flat().filter(Boolean), []);
  await context.close();
});

// The 根拠 panel's headings and text.
async function why(page) {
  return page.evaluate(() => document.querySelector('.chart .why').innerText);
}

test('a cell shows its 根拠 on a click and on Enter', async () => {
  const { context, page } = await open({ fragment: '#a=1975-03-12T11:23&a.place=%E6%9D%B1%E4%BA%AC%E9%83%BD&a.sex=f' });
  await page.click('.chart .cell[data-pillar="3"][data-column="0"]');
  const clicked = await why(page);
  assert.match(clicked, /^【時柱】/);
  assert.match(clicked, /【時柱の蔵干】/);
  await page.screenshot({ path: path.join(shots, 'web-why.png'), fullPage: true });

  await page.focus('.chart .cell[data-pillar="0"][data-column="2"]');
  await page.keyboard.press('Enter');
  assert.match(await why(page), /^【年柱の十二運】/);
  // Back to the hour pillar by Shift+Tab through the grid, then Space: the same text as the click.
  for (let i = 0; i < 10; i += 1) await page.keyboard.press('Tab');
  assert.deepEqual(await page.evaluate(() => [document.activeElement.dataset.pillar, document.activeElement.dataset.column]), ['3', '0']);
  await page.keyboard.press('Space');
  assert.equal(await why(page), clicked);
  await context.close();
});

test('a 360×740 phone scrolls only downwards, with both rows, the details and a 根拠 open', async () => {
  const { context, page, errors } = await open({
    width: 360,
    height: 740,
    fragment: '#a=1990-07-04T14:05&a.sex=f&a.lon=-74.01&a.utc=-05:00&a.name=%E3%83%8B%E3%83%A5%E3%83%BC%E3%83%A8%E3%83%BC%E3%82%AF%E7%94%9F%E3%81%BE%E3%82%8C%E3%81%AE%E9%95%B7%E3%81%84%E5%90%8D%E5%89%8D&b=1949-06-15T08:30&b.sex=m&b.place=%E5%8C%97%E6%B5%B7%E9%81%93',
  });
  await page.screenshot({ path: path.join(shots, 'web-phone.png') });
  await page.evaluate(() => document.querySelectorAll('details').forEach((details) => (details.open = true)));
  await page.click('.chart .cell[data-pillar="1"][data-column="0"]');
  assert.ok((await page.locator('#luck-view table').count()) > 0);
  assert.ok((await page.locator('#full-view svg').count()) > 0);
  const widths = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
  assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} pixels wide in a ${widths[1]}-pixel window`);
  await page.screenshot({ path: path.join(shots, 'web-phone-full.png'), fullPage: true });
  assert.deepEqual(errors, []);
  await context.close();
});

test('nothing is asked of another site and nothing goes wrong on the console', async () => {
  const { context, page, requests, failed, errors } = await open({ fragment: '#a=2024-02-04T16:00&b=1975-03-12P7&classical=1&term-rule=time' });
  await page.click('.chart .cell[data-pillar="1"][data-column="0"]');
  await page.waitForTimeout(200);
  assert.ok(requests.length >= 5, requests.join('\n'));
  assert.deepEqual(requests.filter((url) => !url.startsWith(`${origin}/`)), []);
  assert.deepEqual(errors, []);
  await page.screenshot({ path: path.join(shots, 'web-desktop.png'), fullPage: true });
  // The policy is in force: a script from elsewhere is refused before any request leaves.
  const refused = await page.evaluate(
    () =>
      new Promise((resolve) => {
        document.addEventListener('securitypolicyviolation', (event) => resolve(event.violatedDirective), { once: true });
        const script = document.createElement('script');
        script.src = 'https://example.invalid/x.js';
        document.head.append(script);
      }),
  );
  assert.equal(refused, 'script-src-elem');
  await page.waitForTimeout(200);
  assert.deepEqual(requests.filter((url) => !url.startsWith(`${origin}/`)), ['https://example.invalid/x.js']);
  assert.deepEqual(failed, ['https://example.invalid/x.js csp']);
  await context.close();
});

test('with the server stopped the page opens again from the service worker and still computes', async () => {
  const { context, page } = await open({ fragment: '#a=2000-02-29' });
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  });
  const online = await pageGrid(page);
  await new Promise((resolve) => {
    server.close(resolve);
    server.closeAllConnections();
  });
  try {
    await page.reload();
    await page.waitForSelector('#loading', { state: 'hidden' });
    assert.deepEqual(await pageGrid(page), online);
    await typeBirth(page, births[3]);
    assert.deepEqual(await pageGrid(page), nativeGrid(births[3]));
  } finally {
    await context.close();
    const port = Number(new URL(origin).port);
    server = await new Promise((resolve) => {
      const again = http.createServer(server.listeners('request')[0]);
      again.listen(port, '127.0.0.1', () => resolve(again));
    });
  }
});

test('every reading opens with the text the native readings code gives for the same pair and day', async () => {
  const a = { date: '1975-03-12', time: '11:23', sex: 'f', place: '東京都' };
  const b = { date: '1980-07-01', period: 5, sex: 'm', name: '<img src=x onerror=alert(1)>' };
  const { context, page, errors } = await open({ fragment: `#a=1975-03-12T11:23&a.sex=f&a.place=${encodeURIComponent(a.place)}&b=1980-07-01P5&b.sex=m&b.name=${encodeURIComponent(b.name)}` });
  await page.clock.setFixedTime(new Date('2025-06-15T12:00:00'));
  await page.focus('#readings > summary');
  await page.keyboard.press('Enter');
  await helperBuilt;
  const expected = nativeReadings({ a, b, today: '2025-06-15' });
  assert.equal(expected.accepted, true);
  const titles = await page.$$eval('#reading-list button', (buttons) => buttons.map((button) => button.textContent));
  assert.deepEqual(titles, expected.readings.map((reading) => reading.title));
  for (const [index, reading] of expected.readings.entries()) {
    await page.click(`#reading-list button:nth-child(${index + 1})`);
    const shown = await page.$$eval('#reading :is(h3, h4, dt, dd)', (parts) => parts.map((part) => part.textContent));
    const texts = [reading.title];
    for (const block of reading.blocks) {
      if (block.heading) texts.push(block.heading);
      for (const line of block.lines) texts.push(...(line.label ? [line.label] : []), line.text);
    }
    assert.deepEqual(shown, texts, reading.title);
    const symbols = await page.$$eval('#reading .symbols tr', (trs) => trs.map((tr) => tr.children.length));
    const pictures = reading.blocks.flatMap((block) => (block.pictures.length ? [block.columnLabels.length, ...block.pictures.map((p) => p.codes.length)] : []));
    assert.deepEqual(symbols, pictures.map((count) => count + 1), reading.title);
    if (index === 0) await page.screenshot({ path: path.join(shots, 'web-reading.png'), fullPage: true });
  }
  // The name is text: no image was made of it.
  assert.equal(await page.$$eval('img', (images) => images.filter((image) => image.getAttribute('src') === 'x').length), 0);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the full chart shows what kazane-chart full gives, with the pentagon and the relations of two births', async () => {
  const { context, page, errors } = await open({ fragment: '#a=1975-03-12T11:23&b=1980-07-01T10:00&classical=1' });
  await page.click('#full > summary');
  const native = run(['full', '--csv', '--classical', '--with=1980-07-01/10:00', '1975-03-12', '11:23'])
    .split('\r\n')
    .filter(Boolean)
    .map((line) => line.split(','));
  const field = (kind) => native.filter((record) => record[0] === kind);
  const first = page.locator('.full-chart').first();
  assert.deepEqual(await first.locator('.full-pillars tr td:nth-child(4)').allTextContents(), field('納音').map((r) => r[2]));
  const palaces = await first.locator('.palaces').textContent();
  for (const kind of ['胎元', '命宮', '身宮']) assert.ok(palaces.includes(`${kind} ${field(kind)[0][1]}`), palaces);
  const [elements] = field('五行');
  const [withHidden] = field('五行蔵干');
  const corners = await first.locator('svg.pentagon g.element').evaluateAll((groups) => groups.map((g) => [...g.querySelectorAll('text')].map((t) => t.textContent)));
  assert.deepEqual(corners, [0, 1, 2, 3, 4].map((i) => [elements[1 + 2 * i], `${elements[2 + 2 * i]}（${withHidden[2 + 2 * i]}）`]));
  const relations = field('関係').map((r) => `${r[1]}：${r[2].replace('+', '・')}`);
  assert.equal(await first.locator('.relations').textContent(), `合冲刑破害 ${relations.join('　')}`);
  const mutual = await page.locator('.mutual tr').evaluateAll((trs) => trs.slice(1).map((tr) => [...tr.children].map((cell) => cell.textContent)));
  assert.deepEqual(mutual, field('相互').map((r) => r.slice(1, 4)));
  assert.equal(await page.locator('.full-chart').count(), 2);
  await page.locator('#full').screenshot({ path: path.join(shots, 'web-full.png') });
  assert.deepEqual(errors, []);
  await context.close();
});

test('the luck pillars, their timeline and the 年運 are the ones kazane-chart luck gives', async () => {
  const { context, page, errors } = await open({ fragment: '#a=1975-03-12T11:23&a.place=%E6%9D%B1%E4%BA%AC%E9%83%BD' });
  await page.clock.setFixedTime(new Date('2025-06-15T12:00:00'));
  await page.click('#luck > summary');
  assert.equal(await page.locator('#luck-view table').count(), 0, 'no luck without a sex');
  assert.notEqual(await page.textContent('#luck-message'), '');
  await page.click('#a-name');
  await page.evaluate(() => (document.querySelector('fieldset.row .details').open = true));
  await page.selectOption('#a-sex', 'f');
  const result = spawnSync(chartProgram, ['luck', '--csv', '--years=2025-2034', '--sex=f', '--place=東京都', '1975-03-12', '11:23'], {
    env: { ...process.env, LC_ALL: 'C', LANGUAGE: '', KAZANE_TODAY: '2025-06-15' },
  });
  const native = result.stdout.toString().split('\r\n').filter(Boolean).map((line) => line.split(','));
  const tables = page.locator('#luck-view table');
  const cells = (at, from) => tables.nth(at).locator('tr').evaluateAll((trs, skip) => trs.slice(1).map((tr) => [...tr.children].slice(skip).map((cell) => cell.textContent)), from);
  assert.deepEqual((await cells(0, 3)).slice(1), native.filter((r) => r[0] === '大運').map((r) => r.slice(6, 13)));
  assert.deepEqual(await cells(1, 3), native.filter((r) => r[0] === '年運').map((r) => r.slice(2, 9)));
  const bands = await page.locator('svg.timeline g.band text.pillar').allTextContents();
  assert.deepEqual(bands.slice(1), native.filter((r) => r[0] === '大運').map((r) => r[6]));
  assert.equal(await page.locator('svg.timeline g.current text.pillar').textContent(), native.find((r) => r[0] === '大運' && Number(r[4]) <= 2025 && 2025 <= Number(r[5]))[6]);
  await page.locator('#luck').screenshot({ path: path.join(shots, 'web-luck.png') });
  assert.deepEqual(errors, []);
  await context.close();
});

test('the 万年暦 and the search from pillars to dates are the ones kazane-chart calendar and find give', async () => {
  const { context, page, errors } = await open({ fragment: '#a=1975-03-12T11:23' });
  const records = (args) => run(args).split('\r\n').filter(Boolean).map((line) => line.split(','));
  await page.click('#almanac > summary');
  await page.fill('#almanac-year', '2024');
  await page.selectOption('#almanac-month', '3');
  await page.click('#almanac-previous');
  const days = await page.locator('#almanac-days tr').evaluateAll((trs) => trs.slice(1).map((tr) => [...tr.children].map((cell) => cell.textContent)));
  const native = records(['calendar', '--csv', '2024-02']);
  assert.deepEqual(
    days.map((cells) => cells.slice(0, 6)),
    native.map((r) => [r[0].slice(8), r[1], r[2], r[3], r[4], r[5] ? `${r[5]} ${r[6]}` : '']),
  );
  assert.ok(days.every((cells) => cells.length === 12 && cells[8] !== ''), 'each day has its 日運 for the upper birth');
  await page.fill('#almanac-year', '1599');
  assert.notEqual(await page.textContent('#almanac-message'), '');

  const sixty = await page.evaluate(() => [...document.querySelectorAll('#find-year option')].map((option) => option.textContent));
  for (const pillars of [[51, 15, 53, 42], [0, 2, 0], [0, 50, 0]]) {
    for (const [i, key] of ['year', 'month', 'day', 'hour'].entries()) await page.selectOption(`#find-${key}`, pillars[i] === undefined ? '' : String(pillars[i]));
    await page.focus('#find-go');
    await page.keyboard.press('Enter');
    const found = await page.locator('#find-matches button').evaluateAll((buttons) => buttons.map((b) => [b.dataset.date, b.dataset.period === '0' ? '' : b.dataset.period]));
    const result = spawnSync(chartProgram, ['find', '--csv', ...pillars.map((p) => sixty[p])], { env: { ...process.env, LC_ALL: 'ja_JP.UTF-8', LANGUAGE: '' } });
    const expected = result.stdout.toString().split('\r\n').filter(Boolean).map((line) => line.split(','));
    assert.deepEqual(found, expected, pillars.join(' '));
    if (!found.length) assert.ok(result.stderr.toString().endsWith(`${await page.textContent('#find-message')}\n`), result.stderr.toString());
    else assert.equal(await page.textContent('#find-message'), '');
  }
  // A date found opens in the upper row.
  await page.selectOption('#find-year', '51');
  await page.selectOption('#find-month', '15');
  await page.selectOption('#find-day', '53');
  await page.selectOption('#find-hour', '42');
  await page.click('#find-go');
  await page.fill('#almanac-year', '2024');
  await page.locator('#almanac').screenshot({ path: path.join(shots, 'web-almanac.png') });
  await page.click('#find-matches button >> nth=0');
  await page.waitForFunction(() => location.hash.includes('a=') && !location.hash.startsWith('#a=1975'));
  const grid = await pageGrid(page);
  assert.deepEqual(grid.columns[0].map((cell) => cell.slice(0, 2)), [sixty[51], sixty[15], sixty[53], sixty[42]]);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the settings are kept in the browser for the next visit, while a link keeps its own', async () => {
  const { context, page } = await open();
  await page.click('#conventions > summary');
  await page.selectOption('#convention-term-rule', 'time');
  await page.selectOption('#convention-day-change', '23');
  await page.check('#classical');
  const again = await context.newPage();
  await again.goto(`${origin}/index.html`);
  await again.waitForSelector('#loading', { state: 'hidden' });
  assert.deepEqual(await again.evaluate(() => [document.getElementById('convention-term-rule').value, document.getElementById('convention-day-change').value, document.getElementById('classical').checked]), ['time', '23', true]);
  assert.match(again.url(), /term-rule=time/);
  await again.goto(`${origin}/index.html#a=2000-02-29`);
  await again.reload();
  await again.waitForSelector('#loading', { state: 'hidden' });
  assert.deepEqual(await again.evaluate(() => [document.getElementById('convention-term-rule').value, document.getElementById('classical').checked]), ['day', false]);
  await context.close();
});

test('the page prints on A4 and B5 with the charts and the open reading, without the entry fields', async () => {
  const { context, page } = await open({ fragment: '#a=1975-03-12T11:23&a.sex=f&b=1980-07-01P5&a.name=%E5%B1%B1%E7%94%B0' });
  await page.clock.setFixedTime(new Date('2025-06-15T12:00:00'));
  await page.click('#readings > summary');
  await page.click('#reading-list button >> nth=0');
  await page.emulateMedia({ media: 'print' });
  const shown = await page.evaluate(() => ['#births', '.chart', '#reading', 'header'].map((selector) => getComputedStyle(document.querySelector(selector)).display !== 'none'));
  assert.deepEqual(shown, [false, true, true, false]);
  // A4, and the B5 of Japanese paper (JIS, 182 × 257 mm).
  for (const [format, width, height] of [['A4', '210mm', '297mm'], ['B5', '182mm', '257mm']]) {
    const file = path.join(shots, `web-print-${format}.pdf`);
    await page.pdf({ path: file, width, height, printBackground: true });
    const text = spawnSync('pdftotext', ['-layout', file, '-']).stdout.toString();
    for (const expected of ['上段', '山田', '下段', '年柱', '時柱', '性格']) assert.ok(text.includes(expected), `${format}: ${expected}`);
    assert.ok(!text.includes('時間帯'), `${format}: the entry fields are printed`);
  }
  await context.close();
});

test('a person saved in the browser stays after a reload, opens into the upper row and shows its name as text', async () => {
  const name = '<img src=x onerror=alert(1)>';
  const { context, page, errors } = await open({ fragment: `#a=1949-06-15T08:30&a.sex=f&a.name=${encodeURIComponent(name)}` });
  let dialogs = 0;
  page.on('dialog', (dialog) => {
    dialogs += 1;
    dialog.dismiss();
  });
  await page.click('#persons > summary');
  await page.click('#save-person');
  await page.waitForSelector('#person-list li');
  await page.goto(`${origin}/index.html#a=2000-02-29`);
  await page.reload();
  await page.waitForSelector('#loading', { state: 'hidden' });
  await page.click('#persons > summary');
  const opener = page.locator('#person-list .person-open');
  await opener.waitFor();
  assert.equal(await opener.textContent(), name);
  assert.equal(await page.locator('#person-list img').count(), 0);
  await opener.click();
  await page.waitForFunction(() => location.hash.includes('1949-06-15'));
  assert.deepEqual(await pageGrid(page), nativeGrid({ year: 1949, month: 6, day: 15, time: '08:30', sex: 'f' }));
  assert.equal(await page.inputValue('#a-name'), name);
  await page.locator('#persons').screenshot({ path: path.join(shots, 'web-persons.png') });
  await page.click('#person-list .person-remove');
  await page.waitForSelector('#person-list li', { state: 'detached' });
  assert.equal(dialogs, 0);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a Shift_JIS chart file read into the 名簿 shows its names as text, and the 名簿 writes what kazane-chart book writes', async () => {
  const name = '<img src=x onerror=alert(1)>';
  const lines = [
    `${name},昭和,50,4,12,9:00～10:59,,,,,,,,,,,,,,,,,09:30,女,東京都,,,,やまだ,友人,"一行目\\n二行目"`,
    '鈴木,西暦,1990,7,4,13:00～14:59,,,,,,,,,,,,,,,,,14:05,男,,-74.01,-05:00',
    '名無し,江戸,5,1,1,不明',
  ];
  const converted = spawnSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'], { input: `${lines.join('\r\n')}\r\n` });
  assert.equal(converted.status, 0, converted.stderr.toString());
  const shiftJis = converted.stdout;
  assert.equal(shiftJis.indexOf(Buffer.from('昭和')), -1, 'the file is not UTF-8');

  const { context, page, errors } = await open();
  let dialogs = 0;
  page.on('dialog', (dialog) => {
    dialogs += 1;
    dialog.dismiss();
  });
  await page.click('#persons > summary');
  await page.setInputFiles('#import-file', { name: 'sjis.csv', mimeType: 'text/csv', buffer: shiftJis });
  await page.locator('#person-list li').nth(1).waitFor();
  assert.deepEqual(await page.locator('#person-list .person-open').allTextContents(), [name, '鈴木']);
  assert.equal(await page.locator('#persons img').count(), 0);
  assert.equal(await page.textContent('#persons-message'), 'sjis.csv：2 人を名簿に加えました。加えなかった行が 1 行あります。');
  assert.deepEqual(await page.locator('#import-problems li').allTextContents(), ['3行目：命式ファイルの行として読めません（氏名、年号、年）。加えませんでした']);
  await page.locator('#persons').screenshot({ path: path.join(shots, 'web-persons-import.png') });

  // The same file through the desktop's book: imported, then exported.
  const folder = fs.mkdtempSync(path.join(web, 'book-'));
  try {
    const file = path.join(folder, 'sjis.csv');
    fs.writeFileSync(file, shiftJis);
    const book = `--book=${path.join(folder, 'book.sqlite')}`;
    assert.equal(spawnSync(chartProgram, ['book', book, 'import', file]).status, 1, 'line 3 is not added');
    assert.equal(spawnSync(chartProgram, ['book', book, 'export', path.join(folder, 'out.csv')]).status, 0);
    const native = fs.readFileSync(path.join(folder, 'out.csv'));

    const download = async () => {
      const [downloaded] = await Promise.all([page.waitForEvent('download'), page.click('#export-persons')]);
      assert.equal(downloaded.suggestedFilename(), '名簿.csv');
      return fs.readFileSync(await downloaded.path());
    };
    assert.equal((await download()).toString('hex'), native.toString('hex'));
    assert.equal(await page.textContent('#persons-message'), '2 人を書き出しました。');
    // Only the person ticked: the byte order mark and that person's line.
    await page.check('#person-list li:nth-child(2) .person-choose');
    assert.equal(await page.textContent('#export-persons'), '選んだ 1 人を書き出す');
    const secondLine = native.subarray(native.indexOf('\r\n') + 2);
    assert.equal((await download()).toString('hex'), Buffer.concat([native.subarray(0, 3), secondLine]).toString('hex'));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }

  // The person read opens into the upper row with its details, as the desktop would open it.
  await page.click('#person-list .person-open >> nth=0');
  await page.waitForFunction(() => location.hash.includes('1975-04-12'));
  assert.equal(await page.inputValue('#a-name'), name);
  assert.deepEqual(await pageGrid(page), nativeGrid({ year: 1975, month: 4, day: 12, time: '09:30', sex: 'f', place: '東京都' }));

  // A phone: the panel's buttons, messages and long lines stay inside the screen.
  await page.setViewportSize({ width: 360, height: 740 });
  await page.locator('#persons').scrollIntoViewIfNeeded();
  const widths = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
  assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} pixels wide in a ${widths[1]}-pixel window`);
  await page.locator('#persons').screenshot({ path: path.join(shots, 'web-persons-phone.png') });
  assert.equal(dialogs, 0);
  assert.deepEqual(errors, []);
  await context.close();
});
