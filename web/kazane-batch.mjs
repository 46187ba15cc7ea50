#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-batch.mjs: `kazane-chart --batch` through the web edition's module. Reads "DATE [HOUR]"
// lines on standard input and writes what kazane-chart --batch writes: a chart-file line for each
// good line, a message on standard error for each bad one, and the status 1 when there was one.
// Takes --classical and the conventions as kazane-chart does (--term-rule=time).
import fs from 'node:fs';
import { once } from 'node:events';
import { loadKazane } from './site/kazane.mjs';

const usage = 'usage: kazane-batch.mjs [--classical] [--KEY=WORD ...] < LINES\n';

function readArguments(args) {
  const request = { classical: false, conventions: {} };
  for (let i = 0; i < args.length; i += 1) {
    const arg = args[i];
    if (arg === '--classical') {
      request.classical = true;
      continue;
    }
    const option = /^--([a-z-]+)(?:=(.*))?$/.exec(arg);
    if (!option) return null;
    const word = option[2] ?? args[(i += 1)];
    if (word === undefined) return null;
    request.conventions[option[1]] = word;
  }
  return request;
}

async function write(stream, text) {
  if (text && !stream.write(text)) await once(stream, 'drain');
}

const request = readArguments(process.argv.slice(2));
if (!request) {
  process.stderr.write(usage);
  process.exit(2);
}
const wasmBinary = fs.readFileSync(new URL('./site/kazane-engine.wasm', import.meta.url));
const kazane = await loadKazane({ wasmBinary });

// Blocks of whole lines, numbered from 1; the last line may lack its LF.
let pending = Buffer.alloc(0);
let firstLine = 1;
let failed = false;
async function convert(block) {
  let answer;
  try {
    answer = kazane.batch({ ...request, firstLine }, block);
  } catch (fault) {
    process.stderr.write(`kazane-batch.mjs: ${fault.message}\n${usage}`);
    process.exit(2);
  }
  for (const byte of block) if (byte === 0x0a) firstLine += 1;
  failed ||= answer.err.length > 0;
  await write(process.stdout, answer.out);
  await write(process.stderr, answer.err);
}
for await (const chunk of process.stdin) {
  pending = pending.length ? Buffer.concat([pending, chunk]) : chunk;
  const end = pending.lastIndexOf(0x0a);
  if (end < 0) continue;
  await convert(pending.subarray(0, end + 1));
  pending = pending.subarray(end + 1);
}
if (pending.length) await convert(pending);
process.exitCode = failed ? 1 : 0;
