// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the two births as the desktop window takes them, their charts in either notation with
// the notices, and a cell's 根拠 on a tap or Enter. The address's fragment holds the births, the
// notation and the conventions, kept current as the user types and read when the page opens:
// #a=YYYY-MM-DD[THH:MM|Pn]&a.sex=m&a.place=東京都&b=…&classical=1&term-rule=time
// Every chart, message and text comes from the module; names are always shown as text.
import { loadKazane } from './kazane.mjs';

const rowKeys = ['a', 'b'];
const rowTitles = ['上段', '下段'];
const longitudeChoice = 'lon';

const kazane = await loadKazane();
const tables = kazane.tables();
const rows = rowKeys.map((key, index) => makeRow(key, index));
const conventionSelects = makeConventions();
const classical = document.getElementById('classical');
const upperOnly = document.getElementById('upper-only');
const charts = rows.map((row) => makeChart(row));

function option(value, text) {
  const element = document.createElement('option');
  element.value = value;
  element.textContent = text;
  return element;
}

function fill(select, options) {
  select.replaceChildren(...options.map(([value, text]) => option(value, text)));
}

// The Japanese era whose year list offers the year, the later one where two do (1989 平成元年),
// or none.
function eraOfYear(year) {
  return [...tables.eras].reverse().find((era) => year >= era.baseYear && year < era.baseYear + era.years);
}

function daysInMonth(year, month) {
  return new Date(Date.UTC(year, month, 0)).getUTCDate();
}

function makeRow(key, index) {
  const fieldset = document.getElementById('row-template').content.firstElementChild.cloneNode(true);
  fieldset.querySelector('legend').textContent = rowTitles[index];
  document.getElementById('rows').append(fieldset);
  const fields = {};
  for (const element of fieldset.querySelectorAll('[data-field]')) fields[element.dataset.field] = element;
  for (const element of Object.values(fields)) element.id = `${key}-${element.dataset.field}`;
  fill(fields.era, [...tables.eras.map((era) => [era.name, era.name]), [tables.western, tables.western]]);
  fill(fields.month, Array.from({ length: 12 }, (_, i) => [String(i + 1), String(i + 1)]));
  fill(fields.period, tables.periods.map((text, i) => [String(i), text.trim()]));
  fill(fields.place, [['', '指定しない'], ...tables.prefectures.map((name) => [name, name]), [longitudeChoice, '経度で指定（海外など）']]);
  // The year last read, which an era change keeps where the new list offers it.
  const row = { key, index, fieldset, fields, year: 2001 };
  fields.era.addEventListener('change', () => {
    showYearList(row, row.year);
    changed();
  });
  // Another period than the clock time's clears the time, as the desktop window does.
  fields.period.addEventListener('change', () => {
    const answer = charts[index].answer;
    if (fields.time.value.trim() && answer?.accepted && Number(fields.period.value) !== answer.period) fields.time.value = '';
    changed();
  });
  fields.month.addEventListener('change', () => {
    showDayList(row);
    changed();
  });
  fields['era-year'].addEventListener('change', () => {
    showDayList(row);
    changed();
  });
  fields.time.addEventListener('input', changed);
  fields.place.addEventListener('change', () => {
    showPlaceFields(row);
    changed();
  });
  for (const name of ['name', 'year', 'day', 'sex', 'lon', 'utc', 'pass'])
    fields[name].addEventListener(fields[name].tagName === 'SELECT' ? 'change' : 'input', changed);
  return row;
}

// The year as the fields hold it: the era list's western year, or the typed one (full-width
// digits are the module's to read; a year not read stays as typed).
function yearOf(row) {
  const { era, year } = row.fields;
  if (era.value !== tables.western) return Number(row.fields['era-year'].value);
  const digits = year.value.replace(/[０-９]/g, (c) => String.fromCharCode(c.charCodeAt(0) - 0xfee0)).trim();
  return /^\d{4}$/.test(digits) ? Number(digits) : NaN;
}

function showYearList(row, year) {
  const { era, ['era-year']: eraYear, year: western } = row.fields;
  const japanese = tables.eras.find((entry) => entry.name === era.value);
  eraYear.hidden = !japanese;
  western.hidden = Boolean(japanese);
  if (japanese) {
    fill(eraYear, Array.from({ length: japanese.years }, (_, i) => [String(japanese.baseYear + i), i === 0 ? '元' : String(i + 1)]));
    const offered = year >= japanese.baseYear && year < japanese.baseYear + japanese.years;
    eraYear.value = String(offered ? year : japanese.baseYear);
  } else if (Number.isFinite(year)) {
    western.value = String(year);
  }
  showDayList(row);
}

function showDayList(row) {
  const year = yearOf(row);
  const days = daysInMonth(Number.isFinite(year) ? year : 2001, Number(row.fields.month.value));
  const day = row.fields.day.value;
  fill(row.fields.day, Array.from({ length: days }, (_, i) => [String(i + 1), String(i + 1)]));
  row.fields.day.value = Number(day) <= days ? day : String(days);
}

function showPlaceFields(row) {
  const byLongitude = row.fields.place.value === longitudeChoice;
  row.fields.lon.disabled = !byLongitude;
  row.fields.utc.disabled = !byLongitude;
}

function makeConventions() {
  const list = document.getElementById('convention-list');
  const selects = {};
  for (const convention of tables.conventions) {
    const label = document.createElement('label');
    const select = document.createElement('select');
    select.id = `convention-${convention.key}`;
    fill(select, convention.choices.map((choice) => [choice.word, choice.name]));
    select.addEventListener('change', () => {
      saveSettings();
      changed();
    });
    label.append(`${convention.title} `, select);
    list.append(label);
    selects[convention.key] = select;
  }
  return selects;
}

function makeChart(row) {
  const section = document.getElementById('chart-template').content.firstElementChild.cloneNode(true);
  document.getElementById('charts').append(section);
  const part = (selector) => section.querySelector(selector);
  const body = part('tbody');
  const cells = [];
  for (let pillar = 0; pillar < 4; pillar += 1) {
    const tr = document.createElement('tr');
    const th = document.createElement('th');
    th.scope = 'row';
    th.textContent = tables.pillars[pillar];
    tr.append(th);
    for (let column = 0; column < 4; column += 1) {
      const td = document.createElement('td');
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'cell';
      button.dataset.pillar = String(pillar);
      button.dataset.column = String(column);
      button.addEventListener('click', () => showWhy(chart, button));
      td.append(button);
      tr.append(td);
      cells.push(button);
    }
    body.append(tr);
  }
  const chart = { row, section, part, cells, answer: null, chosen: null };
  return chart;
}

// The birth as the request gives it to the module.
function birthOf(row) {
  const f = row.fields;
  // A year typed in full-width digits goes as ASCII (the address keeps it so); one that does not
  // read goes as typed, for the module to refuse.
  const read = yearOf(row);
  const year = Number.isFinite(read) ? String(read) : f.year.value.trim();
  // A clock time chooses its own period.
  const birth = {
    date: `${year.padStart(4, '0')}-${f.month.value.padStart(2, '0')}-${f.day.value.padStart(2, '0')}`,
    era: f.era.value,
    period: f.time.value.trim() ? 0 : Number(f.period.value),
  };
  for (const name of ['time', 'name', 'sex']) if (f[name].value.trim()) birth[name] = f[name].value.trim();
  if (f.place.value === longitudeChoice) {
    if (f.lon.value.trim()) birth.lon = f.lon.value.trim();
    if (f.utc.value.trim()) birth.utc = f.utc.value.trim();
  } else if (f.place.value) {
    birth.place = f.place.value;
  }
  if (f.pass.value) birth.pass = Number(f.pass.value);
  return birth;
}

function conventionsOf() {
  const chosen = {};
  for (const [key, select] of Object.entries(conventionSelects))
    if (select.selectedIndex > 0) chosen[key] = select.value;
  return chosen;
}

const columnKeys = ['basic', 'gods', 'stages', 'stars'];

function showChart(chart) {
  const { row, part } = chart;
  const shown = row.index === 0 || !upperOnly.checked;
  chart.section.hidden = !shown;
  row.fieldset.hidden = !shown;
  if (!shown) return;
  const request = { birth: birthOf(row), conventions: conventionsOf(), classical: classical.checked };
  const answer = kazane.chart(request);
  chart.answer = answer;
  const name = row.fields.name.value.trim();
  part('h2').textContent = name ? `${rowTitles[row.index]}　${name}` : rowTitles[row.index];
  part('.message').textContent = answer.accepted ? answer.error ?? '' : answer.message;
  part('.line').textContent = answer.accepted ? [answer.line, answer.details].filter(Boolean).join('　') : '';
  part('.notice').textContent = answer.accepted ? answer.noticeLine : '';
  const headings = classical.checked ? tables.classicalHeadings : tables.headings;
  part('thead tr').querySelectorAll('th').forEach((th, i) => {
    th.textContent = i === 0 ? '' : headings[i - 1];
  });
  for (const cell of chart.cells) {
    const column = answer.cells?.[columnKeys[Number(cell.dataset.column)]];
    const entry = column?.[Number(cell.dataset.pillar)];
    cell.textContent = entry ? entry.text.trim() : '';
    cell.disabled = !entry || entry.why.length === 0;
  }
  if (answer.accepted && row.fields.time.value.trim()) row.fields.period.value = String(answer.period);
  const year = yearOf(row);
  if (Number.isFinite(year)) row.year = year;
  if (chart.chosen) showWhy(chart, chart.chosen);
  else part('.why').replaceChildren();
}

// The cell's 根拠: each paragraph's heading in brackets, then its lines.
function showWhy(chart, button) {
  chart.chosen = button;
  for (const cell of chart.cells) cell.classList.toggle('chosen', cell === button);
  const column = chart.answer?.cells?.[columnKeys[Number(button.dataset.column)]];
  const entry = column?.[Number(button.dataset.pillar)];
  const blocks = [];
  for (const index of entry?.why ?? []) {
    const paragraph = chart.answer.paragraphs[index];
    const heading = document.createElement('h3');
    heading.textContent = `【${paragraph.heading}】`;
    const lines = document.createElement('p');
    lines.textContent = paragraph.lines.join('\n');
    blocks.push(heading, lines);
  }
  chart.part('.why').replaceChildren(...blocks);
}

// The fragment of the page's state: the births, the notation and the conventions.
// A birth into the address's fields of a row (key "a" or "b"), replacing what they held.
function setBirthParams(params, key, birth) {
  const when = birth.time ? `T${birth.time}` : birth.period ? `P${birth.period}` : '';
  params.set(key, birth.date + when);
  for (const detail of ['sex', 'place', 'lon', 'utc', 'pass', 'name']) {
    if (birth[detail] !== undefined) params.set(`${key}.${detail}`, String(birth[detail]));
    else params.delete(`${key}.${detail}`);
  }
}

function fragmentOf() {
  const params = new URLSearchParams();
  for (const row of rows) if (row.index === 0 || !upperOnly.checked) setBirthParams(params, row.key, birthOf(row));
  if (classical.checked) params.set('classical', '1');
  for (const [key, word] of Object.entries(conventionsOf())) params.set(key, word);
  return params.toString();
}

// The settings (the conventions and the notation) kept in the browser: a page opened without a
// chart in its address takes them; a link decides for itself.
const settingsKey = 'kazane.settings';

function saveSettings() {
  try {
    localStorage.setItem(settingsKey, JSON.stringify({ conventions: conventionsOf(), classical: classical.checked }));
  } catch {
    // Storage refused (a private window): the settings last as long as the page.
  }
}

function savedSettings() {
  try {
    const saved = JSON.parse(localStorage.getItem(settingsKey) ?? '{}');
    const params = new URLSearchParams();
    for (const [key, word] of Object.entries(saved.conventions ?? {}))
      if (conventionSelects[key] && [...conventionSelects[key].options].some((o) => o.value === word)) params.set(key, word);
    if (saved.classical === true) params.set('classical', '1');
    return params;
  } catch {
    return new URLSearchParams();
  }
}

function readFragment() {
  const params = location.hash.length > 1 ? new URLSearchParams(location.hash.slice(1)) : savedSettings();
  upperOnly.checked = !params.has('b');
  classical.checked = params.get('classical') === '1';
  // A convention the address does not name is at its default (the first choice).
  for (const [key, select] of Object.entries(conventionSelects)) {
    select.selectedIndex = 0;
    if (params.has(key)) select.value = params.get(key);
    if (select.selectedIndex < 0) select.selectedIndex = 0;
  }
  for (const row of rows) {
    const f = row.fields;
    const match = /^(\d{4})-(\d{2})-(\d{2})(?:T(\d{1,2}:\d{2})|P(\d{1,2}))?$/.exec(params.get(row.key) ?? '');
    const year = match ? Number(match[1]) : 2001;
    row.year = year;
    f.era.value = eraOfYear(year)?.name ?? tables.western;
    f.month.value = String(match ? Number(match[2]) : 1);
    showYearList(row, year);
    f.day.value = String(match ? Number(match[3]) : 1);
    f.time.value = match?.[4] ?? '';
    f.period.value = match?.[5] ?? '0';
    f.name.value = params.get(`${row.key}.name`) ?? '';
    f.sex.value = params.get(`${row.key}.sex`) ?? '';
    const lon = params.get(`${row.key}.lon`);
    f.place.value = lon ? longitudeChoice : params.get(`${row.key}.place`) ?? '';
    f.lon.value = lon ?? '';
    // A "+" typed into a link reads as a space.
    f.utc.value = (params.get(`${row.key}.utc`) ?? '').replace(/^ /, '+');
    f.pass.value = params.get(`${row.key}.pass`) ?? '';
    showPlaceFields(row);
  }
}

// Today's date as the readings take it, from the device's clock.
function today() {
  const now = new Date();
  return `${String(now.getFullYear()).padStart(4, '0')}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`;
}

const readingsPanel = document.getElementById('readings');
const readingList = document.getElementById('reading-list');
const readingView = document.getElementById('reading');
let readingChosen = null;

// The future reading's yearly symbol: the strength's stars, then the diamond and the heart.
function yearSymbol(code) {
  if (code < 0) return '';
  const strength = ['★★★', '★★', '★', '☆', '☆☆', '☆☆☆'][(code >> 8) & 15] ?? '';
  const diamond = ['', '♦', '♢'][(code >> 4) & 15] ?? '';
  const heart = ['', '♥', '♡'][code & 15] ?? '';
  return `${diamond}${heart}${strength}`;
}

function element(tag, text, className) {
  const made = document.createElement(tag);
  if (text !== undefined) made.textContent = text;
  if (className) made.className = className;
  return made;
}

// One reading's sheet: a block a person or a part, its labelled lines, and the future reading's
// yearly symbols as a table.
function showReading(reading) {
  readingChosen = reading.name;
  for (const button of readingList.querySelectorAll('button')) button.setAttribute('aria-pressed', String(button.dataset.name === reading.name));
  const parts = [element('h3', reading.title)];
  for (const block of reading.blocks) {
    const section = element('section');
    if (block.heading) section.append(element('h4', block.heading));
    const list = element('dl');
    for (const line of block.lines) {
      if (line.label) list.append(element('dt', line.label));
      list.append(element('dd', line.text, line.label ? '' : 'plain'));
    }
    section.append(list);
    if (block.pictures.length) {
      const table = element('table', undefined, 'symbols');
      const head = element('tr');
      head.append(element('th'), ...block.columnLabels.map((label) => element('th', label)));
      table.append(head);
      for (const picture of block.pictures) {
        const tr = element('tr');
        tr.append(element('th', picture.label), ...picture.codes.map((code) => element('td', yearSymbol(code))));
        table.append(tr);
      }
      section.append(table);
    }
    parts.push(section);
  }
  readingView.replaceChildren(...parts);
}

const fullPanel = document.getElementById('full');
const fullView = document.getElementById('full-view');
const svgSpace = 'http://www.w3.org/2000/svg';

function svgElement(tag, attributes, text) {
  const made = document.createElementNS(svgSpace, tag);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, String(value));
  if (text !== undefined) made.textContent = text;
  return made;
}

// The five elements at the corners of a pentagon in their generating order (木 at the top), the
// generating cycle round its sides and the controlling one across it; each corner's circle grows
// with the element's count and names it with the counts of the stems and branches and of the
// hidden stems with them.
function pentagon(elements) {
  const size = 264;
  const centre = size / 2;
  const radius = 84;
  const svg = svgElement('svg', { viewBox: `0 0 ${size} ${size}`, class: 'pentagon', role: 'img', 'aria-label': '五行のバランス' });
  const corners = elements.map((_, i) => {
    const angle = -Math.PI / 2 + (i * 2 * Math.PI) / 5;
    return [centre + radius * Math.cos(angle), centre + radius * Math.sin(angle)];
  });
  for (let i = 0; i < 5; i += 1) {
    const [x1, y1] = corners[i];
    const [x2, y2] = corners[(i + 1) % 5];
    const [x3, y3] = corners[(i + 2) % 5];
    svg.append(svgElement('line', { x1, y1, x2, y2, class: 'generates' }));
    svg.append(svgElement('line', { x1, y1, x2: x3, y2: y3, class: 'controls' }));
  }
  elements.forEach((element, i) => {
    const [x, y] = corners[i];
    const group = svgElement('g', { class: `element element-${i}` });
    group.append(svgElement('circle', { cx: x, cy: y, r: 14 + 3 * Math.min(element.withHidden, 8) }));
    group.append(svgElement('text', { x, y: y - 2, class: 'name' }, element.name));
    group.append(svgElement('text', { x, y: y + 13, class: 'count' }, `${element.visible}（${element.withHidden}）`));
    svg.append(group);
  });
  return svg;
}

function tableOf(headings, rows, className) {
  const table = element('table', undefined, className);
  const head = element('tr');
  head.append(...headings.map((heading) => element('th', heading)));
  table.append(head);
  for (const cells of rows) {
    const tr = element('tr');
    tr.append(...cells.map((cell, i) => element(i === 0 ? 'th' : 'td', cell)));
    table.append(tr);
  }
  return table;
}

// One person's full chart: the pillars with their hidden stems (the chosen one marked), 納音,
// 十二運 and its energy; 胎元, 命宮 and 身宮; the relations among the pillars; the pentagon.
function fullChartView(chart, title) {
  const section = element('section', undefined, 'full-chart');
  section.append(element('h3', title));
  const hidden = (pillar) => pillar.hidden.map((h) => `${h.chosen ? '◎' : ''}${h.stem}${h.god}（${h.fromDay}～${h.toDay < 0 ? '' : h.toDay}日）`).join('\n');
  section.append(
    tableOf(
      ['', '干支', '蔵干', '納音', '十二運', 'エネルギー'],
      chart.pillars.map((p) => [p.name, p.ganzhi, hidden(p), p.nayin, p.stage, p.ganzhi ? String(p.energy) : '']),
      'full-pillars',
    ),
  );
  section.append(element('p', `胎元 ${chart.conception}　命宮 ${chart.lifePalace}　身宮 ${chart.bodyPalace}　エネルギー合計 ${chart.energyTotal}（${chart.energyBand}）`, 'palaces'));
  const relations = chart.relations.map((r) => `${r.kind}：${r.pillars.join('・')}`);
  section.append(element('p', relations.length ? `合冲刑破害 ${relations.join('　')}` : '合冲刑破害 なし', 'relations'));
  section.append(pentagon(chart.elements));
  return section;
}

function showFull() {
  if (!fullPanel.open) return;
  const request = { birth: birthOf(rows[0]), conventions: conventionsOf(), classical: classical.checked };
  if (!upperOnly.checked) request.with = birthOf(rows[1]);
  const answer = kazane.full(request);
  const message = document.getElementById('full-message');
  message.textContent = answer.accepted ? answer.with?.message ?? '' : `${rowTitles[0]}：${answer.message}`;
  if (!answer.accepted) {
    fullView.replaceChildren();
    return;
  }
  const titled = (row) => [rowTitles[row.index], row.fields.name.value.trim()].filter(Boolean).join('　');
  const parts = [fullChartView(answer, titled(rows[0]))];
  if (answer.with?.pillars) parts.push(fullChartView(answer.with, titled(rows[1])));
  if (answer.mutual) {
    parts.push(element('h3', '二人の関係'));
    parts.push(tableOf(['関係', rowTitles[0], rowTitles[1]], answer.mutual.map((m) => [m.kind, m.first, m.second]), 'mutual'));
  }
  fullView.replaceChildren(...parts);
}
fullPanel.addEventListener('toggle', showFull);

const luckPanel = document.getElementById('luck');
const luckView = document.getElementById('luck-view');

// The luck pillars along the years of a life: a band a pillar, as wide as its years, the pillar of
// today marked.
function luckTimeline(pillars) {
  const spans = pillars.map((row) => {
    const [from, to] = (row.ages.match(/\d+/g) ?? ['0', '0']).map(Number);
    return { row, from, to: to ?? from };
  });
  const end = Math.max(...spans.map((span) => span.to + 1), 1);
  const width = 720;
  const scale = width / end;
  const svg = svgElement('svg', { viewBox: `0 0 ${width} 64`, class: 'timeline', role: 'img', 'aria-label': '大運の流れ' });
  for (const { row, from, to } of spans) {
    const x = from * scale;
    const group = svgElement('g', { class: row.current ? 'band current' : 'band' });
    group.append(svgElement('rect', { x, y: 4, width: (to + 1 - from) * scale, height: 36 }));
    group.append(svgElement('text', { x: x + 3, y: 27, class: 'pillar' }, row.columns[0]));
    group.append(svgElement('text', { x: x + 2, y: 56, class: 'age' }, String(from)));
    svg.append(group);
  }
  return svg;
}

function luckTable(headings, rows, first) {
  const table = tableOf([...first, ...headings], rows.map((row) => [row.label, row.ages, row.years, ...row.columns].filter((_, i) => i < first.length || i >= 3)), 'luck-table');
  rows.forEach((row, i) => table.rows[i + 1].classList.toggle('current', row.current));
  return scrolling(table);
}

// A phone scrolls a wide table or picture inside its box, never the page.
function scrolling(wide) {
  const scroller = element('div', undefined, 'luck-scroll');
  scroller.append(wide);
  return scroller;
}

// The upper birth's luck: the start age and how it was counted, the luck pillars on a timeline
// and as a table, the 年運 of ten years from this one and the 月運 of this year.
function showLuck() {
  if (!luckPanel.open) return;
  const year = Number(today().slice(0, 4));
  const answer = kazane.luck({ birth: birthOf(rows[0]), conventions: conventionsOf(), classical: classical.checked, today: today(), firstYear: year, lastYear: year + 9, monthYear: year });
  const message = document.getElementById('luck-message');
  message.textContent = answer.accepted ? answer.problem : `${rowTitles[0]}：${answer.message}`;
  if (!answer.accepted || !answer.shown || answer.needsSex) {
    luckView.replaceChildren();
    return;
  }
  luckView.replaceChildren(
    element('p', `${answer.startAge}　${answer.direction}`, 'luck-start'),
    element('p', `${answer.method}\n${answer.startAgeWhy}`, 'luck-why'),
    scrolling(luckTimeline(answer.pillars)),
    element('h3', '大運'),
    luckTable(answer.headings, answer.pillars, ['', '年齢', '年']),
    element('h3', '年運'),
    luckTable(answer.headings, answer.years, ['年', '年齢', '大運']),
    element('h3', `月運（${year}年）`),
    luckTable(answer.headings, answer.months, ['節', '節入り']),
  );
}
luckPanel.addEventListener('toggle', showLuck);

const almanacPanel = document.getElementById('almanac');
const almanacYear = document.getElementById('almanac-year');
const almanacMonth = document.getElementById('almanac-month');
const findSelects = ['year', 'month', 'day', 'hour'].map((key) => document.getElementById(`find-${key}`));
fill(almanacMonth, Array.from({ length: 12 }, (_, i) => [String(i + 1), String(i + 1)]));
almanacYear.value = today().slice(0, 4);
almanacMonth.value = String(Number(today().slice(5, 7)));

// A month of the 万年暦: each day's three pillars and 節, and the upper birth's 日運 of the day.
function showAlmanac() {
  if (!almanacPanel.open) return;
  const year = Number(almanacYear.value.replace(/[０-９]/g, (c) => String.fromCharCode(c.charCodeAt(0) - 0xfee0)).trim());
  const message = document.getElementById('almanac-message');
  const table = document.getElementById('almanac-days');
  const opening = document.getElementById('almanac-opening');
  if (!Number.isInteger(year) || year < tables.firstYear || year > tables.lastYear) {
    message.textContent = `年は ${tables.firstYear}～${tables.lastYear} の西暦で入力してください。`;
    table.replaceChildren();
    opening.textContent = '';
    return;
  }
  message.textContent = '';
  const month = `${String(year).padStart(4, '0')}-${almanacMonth.value.padStart(2, '0')}`;
  const answer = kazane.month({ month, birth: birthOf(rows[0]), conventions: conventionsOf(), classical: classical.checked });
  opening.textContent = `節入り ${answer.opening}　月柱 ${answer.solarMonth}`;
  const luck = answer.days.some((day) => day.dayLuck);
  const headings = ['日付', '曜日', '年柱', '月柱', '日柱', '節', ...(luck ? answer.dayLuckHeadings.slice(1).map((h) => `日運 ${h}`) : [])];
  const body = answer.days.map((day) => [day.date.slice(8), day.weekday, day.year, day.month, day.day, day.term ? `${day.term} ${day.termTime}` : '', ...(luck ? (day.dayLuck ?? []).slice(1) : [])]);
  table.replaceChildren(...tableOf(headings, body).children);
  answer.days.forEach((day, i) => table.rows[i + 1].classList.toggle('current', day.date === today()));
}

function moveMonth(step) {
  let year = Number(almanacYear.value);
  let month = Number(almanacMonth.value) + step;
  if (month < 1) [year, month] = [year - 1, 12];
  if (month > 12) [year, month] = [year + 1, 1];
  if (year < tables.firstYear || year > tables.lastYear) return;
  almanacYear.value = String(year);
  almanacMonth.value = String(month);
  showAlmanac();
}

function fillFindSelects() {
  const names = tables.sixty.map((pair) => pair[classical.checked ? 1 : 0]);
  findSelects.forEach((select, i) => {
    const chosen = select.value;
    fill(select, [...(i === 3 ? [['', '指定しない']] : []), ...names.map((name, index) => [String(index), name])]);
    if (chosen !== '') select.value = chosen;
  });
}

// The dates (and periods) whose pillars are the chosen ones; a date found opens in the upper row.
function find() {
  const query = { classical: classical.checked, conventions: conventionsOf() };
  ['year', 'month', 'day', 'hour'].forEach((key, i) => {
    if (findSelects[i].value !== '') query[key] = Number(findSelects[i].value);
  });
  const answer = kazane.find(query);
  document.getElementById('find-message').textContent = answer.message ?? '';
  const list = document.getElementById('find-matches');
  list.replaceChildren(
    ...(answer.matches ?? []).map((match) => {
      const item = element('li');
      const button = element('button', match.text);
      button.type = 'button';
      button.dataset.date = match.date;
      button.dataset.period = String(match.period);
      button.addEventListener('click', () => {
        const params = new URLSearchParams(location.hash.slice(1));
        params.set('a', `${match.date}${match.period ? `P${match.period}` : ''}`);
        location.hash = params.toString();
      });
      item.append(button);
      return item;
    }),
  );
}

almanacPanel.addEventListener('toggle', showAlmanac);
almanacYear.addEventListener('input', showAlmanac);
almanacMonth.addEventListener('change', showAlmanac);
document.getElementById('almanac-previous').addEventListener('click', () => moveMonth(-1));
document.getElementById('almanac-next').addEventListener('click', () => moveMonth(1));
document.getElementById('find-go').addEventListener('click', find);
fillFindSelects();

// The person book (名簿), kept in the browser's IndexedDB: the upper row's birth saved under its
// name, opened into the upper row again, or removed; chart files read into it and written from
// it, so that persons move between the desktop program and the page. A person is stored as
// { birth: the page's fields of its birth, line: the birth as shown, book: { furigana, group,
// memo } }. Names are shown as text, always.
const personList = document.getElementById('person-list');
const personsMessage = document.getElementById('persons-message');
const importProblems = document.getElementById('import-problems');
const importFile = document.getElementById('import-file');
const exportButton = document.getElementById('export-persons');
// The persons ticked for an export, by their keys.
const chosenPersons = new Set();
// A chart file larger than this is no chart file (some hundred thousand persons).
const largestChartFile = 64 * 1024 * 1024;
// The lines not read whole that an import lists, as the desktop's book window lists them.
const problemsShown = 20;

function personStore(mode) {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open('kazane', 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore('persons', { keyPath: 'id', autoIncrement: true });
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => resolve(opening.result.transaction('persons', mode).objectStore('persons'));
  });
}

function requestDone(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function transactionDone(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error);
  });
}

// A line of news under the buttons; `warning` for what went wrong or was left out.
function tell(text, warning = false) {
  personsMessage.textContent = text;
  personsMessage.classList.toggle('news', !warning);
}

const noStorage = 'このブラウザーでは名簿を保存できません。';

async function storedPersons() {
  return requestDone((await personStore('readonly')).getAll());
}

function showExportButton() {
  exportButton.textContent = chosenPersons.size ? `選んだ ${chosenPersons.size} 人を書き出す` : '命式ファイルに書き出す';
}

async function showPersons() {
  try {
    const persons = await storedPersons();
    const keys = new Set(persons.map((person) => person.id));
    for (const key of chosenPersons) if (!keys.has(key)) chosenPersons.delete(key);
    if (!persons.length && !personsMessage.textContent) tell('名簿に人はいません。');
    personList.replaceChildren(
      ...persons.map((person) => {
        const item = element('li');
        const name = person.birth.name ?? '';
        const tick = element('input', undefined, 'person-choose');
        tick.type = 'checkbox';
        tick.checked = chosenPersons.has(person.id);
        tick.setAttribute('aria-label', `${name || '名前なし'} を書き出しに選ぶ`);
        tick.addEventListener('change', () => {
          if (tick.checked) chosenPersons.add(person.id);
          else chosenPersons.delete(person.id);
          showExportButton();
        });
        const open = element('button', name || '（名前なし）', 'person-open');
        open.type = 'button';
        open.addEventListener('click', () => {
          const params = new URLSearchParams(location.hash.slice(1));
          setBirthParams(params, 'a', person.birth);
          location.hash = params.toString();
        });
        const remove = element('button', '削除', 'person-remove');
        remove.type = 'button';
        remove.setAttribute('aria-label', `${name} を削除`);
        remove.addEventListener('click', async () => {
          await requestDone((await personStore('readwrite')).delete(person.id));
          chosenPersons.delete(person.id);
          showPersons();
        });
        item.append(tick, open, element('span', person.line, 'person-line'), remove);
        return item;
      }),
    );
    showExportButton();
  } catch {
    tell(noStorage, true);
  }
}

async function savePerson() {
  const answer = charts[0].answer;
  importProblems.replaceChildren();
  if (!answer?.accepted) {
    tell('上段の生年月日を正しく入力してから保存してください。', true);
    return;
  }
  try {
    await requestDone((await personStore('readwrite')).add({ birth: birthOf(rows[0]), line: answer.line }));
    tell('');
    showPersons();
  } catch {
    tell(noStorage, true);
  }
}

// A chart file read into the book: a person a line, as the desktop's book takes them; the lines
// not read whole listed by their numbers in the desktop's words.
async function importPersons(file) {
  importProblems.replaceChildren();
  if (file.size > largestChartFile) {
    tell(`${file.name}：ファイルの内容に異常がありました。`, true);
    return;
  }
  try {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const known = (await storedPersons()).map((person) => person.birth);
    const answer = kazane.readFile({ known }, bytes);
    if (!answer.read) {
      tell(`${file.name}：${answer.message}`, true);
      return;
    }
    const store = await personStore('readwrite');
    for (const person of answer.persons) store.add({ birth: person.birth, line: person.shown, book: person.book });
    await transactionDone(store.transaction);
    tell(`${file.name}：${answer.summary}`, answer.problems.length > 0);
    const listed = answer.problems.slice(0, problemsShown).map((problem) => element('li', `${problem.line}行目：${problem.message}`));
    if (answer.problems.length > problemsShown) listed.push(element('li', `ほか ${answer.problems.length - problemsShown} 行`));
    importProblems.replaceChildren(...listed);
    showPersons();
  } catch {
    tell(noStorage, true);
  }
}

// The persons ticked, or all of them, as a chart file the desktop's book reads, downloaded as
// 名簿.csv: the charts under the page's conventions and in its notation.
async function exportPersons() {
  importProblems.replaceChildren();
  try {
    const persons = (await storedPersons()).filter((person) => !chosenPersons.size || chosenPersons.has(person.id));
    if (!persons.length) {
      tell('書き出す人がいません。', true);
      return;
    }
    const answer = kazane.writeFile({
      persons: persons.map((person) => ({ birth: person.birth, book: person.book ?? {} })),
      conventions: conventionsOf(),
      classical: classical.checked,
    });
    const link = element('a');
    link.href = URL.createObjectURL(new Blob([answer.bytes], { type: 'text/csv' }));
    link.download = '名簿.csv';
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    tell(`${answer.written} 人を書き出しました。`, answer.refused.length > 0);
    importProblems.replaceChildren(...answer.refused.map((refused) => element('li', `「${persons[refused.index].birth.name ?? ''}」：${refused.message}`)));
  } catch {
    tell(noStorage, true);
  }
}

document.getElementById('save-person').addEventListener('click', savePerson);
document.getElementById('import-persons').addEventListener('click', () => importFile.click());
importFile.addEventListener('change', () => {
  const [file] = importFile.files;
  importFile.value = '';
  if (file) importPersons(file);
});
exportButton.addEventListener('click', exportPersons);
document.getElementById('persons').addEventListener('toggle', showPersons);

// The readings of the births shown, for today; computed only while their panel is open.
function showReadings() {
  if (!readingsPanel.open) return;
  const request = { a: birthOf(rows[0]), today: today(), conventions: conventionsOf(), classical: classical.checked };
  if (!upperOnly.checked) request.b = birthOf(rows[1]);
  const answer = kazane.readings(request);
  const message = document.getElementById('readings-message');
  message.textContent = answer.accepted ? '' : `${rowTitles[rowKeys.indexOf(answer.row)]}：${answer.refusal?.message ?? ''}`;
  const readings = answer.accepted ? answer.readings : [];
  readingList.replaceChildren(
    ...readings.map((reading) => {
      const button = element('button', reading.title);
      button.type = 'button';
      button.dataset.name = reading.name;
      button.addEventListener('click', () => showReading(reading));
      return button;
    }),
  );
  const chosen = readings.find((reading) => reading.name === readingChosen);
  if (chosen) showReading(chosen);
  else readingView.replaceChildren();
}
readingsPanel.addEventListener('toggle', showReadings);

function changed() {
  for (const chart of charts) showChart(chart);
  showFull();
  showLuck();
  showAlmanac();
  fillFindSelects();
  showReadings();
  const fragment = fragmentOf();
  if (location.hash.slice(1) !== fragment) history.replaceState(null, '', `#${fragment}`);
}

classical.addEventListener('change', () => {
  saveSettings();
  changed();
});
upperOnly.addEventListener('change', changed);
window.addEventListener('hashchange', () => {
  readFragment();
  changed();
});
readFragment();
changed();
document.getElementById('loading').hidden = true;

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
