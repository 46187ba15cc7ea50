// SPDX-License-Identifier: GPL-3.0-or-later
// The module's calls as JavaScript functions: a request object in, the answer object out. Every
// chart, text and message comes from the C++ code behind them; nothing here computes one.
import createKazaneEngine from './kazane-engine.mjs';

// Loads the module; node passes { wasmBinary } (the .wasm's bytes), a browser fetches it itself.
export async function loadKazane(options = {}) {
  const engine = await createKazaneEngine(options);
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  // Bytes copied into the module's memory with a NUL after them; the caller frees them.
  function copyIn(bytes) {
    const at = engine._malloc(bytes.length + 1);
    engine.HEAPU8.set(bytes, at);
    engine.HEAPU8[at + bytes.length] = 0;
    return at;
  }
  // The answer: NUL-terminated UTF-8 JSON, valid until the next call.
  function answerAt(at) {
    const heap = engine.HEAPU8;
    let end = at;
    while (heap[end] !== 0) end += 1;
    const answer = JSON.parse(decoder.decode(heap.subarray(at, end)));
    if (answer.fault) throw new Error(`kazane: ${answer.fault}`);
    return answer;
  }
  function call(name, request) {
    const at = copyIn(encoder.encode(JSON.stringify(request)));
    try {
      return answerAt(engine[`_kz_${name}`](at));
    } finally {
      engine._free(at);
    }
  }

  return {
    tables: () => answerAt(engine._kz_tables()),
    chart: (request) => call('chart', request),
    full: (request) => call('full', request),
    luck: (request) => call('luck', request),
    month: (request) => call('month', request),
    find: (request) => call('find', request),
    readings: (request) => call('readings', request),
    // Every day of a range as a batch line, counted and summed: { lines, bytes, fnv1a }.
    batchRange: (request) => call('batch_range', request),
    // A chart file's bytes: the persons of its lines and what became of the others.
    readFile(request, bytes) {
      const at = copyIn(bytes);
      const requestAt = copyIn(encoder.encode(JSON.stringify(request)));
      try {
        return answerAt(engine._kz_read_file(requestAt, at, bytes.length));
      } finally {
        engine._free(requestAt);
        engine._free(at);
      }
    },
    // The chart file of a list of persons: { bytes (a Uint8Array), written, refused }.
    writeFile(request) {
      const answer = call('write_file', request);
      const binary = atob(answer.bytes);
      return { ...answer, bytes: Uint8Array.from(binary, (c) => c.charCodeAt(0)) };
    },
    // A block of whole --batch lines as bytes: { out, err } as kazane-chart writes them.
    batch(request, lines) {
      const at = copyIn(lines);
      const requestAt = copyIn(encoder.encode(JSON.stringify(request)));
      try {
        return answerAt(engine._kz_batch(requestAt, at, lines.length));
      } finally {
        engine._free(requestAt);
        engine._free(at);
      }
    },
  };
}
