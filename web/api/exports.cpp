// SPDX-License-Identifier: GPL-3.0-or-later
// The module's exports: one C function a call, taking the request as NUL-terminated UTF-8 JSON and
// returning the answer the same way. The answer stays valid until the next call; the page copies
// it out at once (web/site/kazane.mjs).
#include <string>

#include "web/api/api.h"

namespace {

std::string lastAnswer;

const char* keep(std::string answer) {
    lastAnswer = std::move(answer);
    return lastAnswer.c_str();
}

}  // namespace

extern "C" {

const char* kz_tables() { return keep(kazane::web::tablesCall()); }
const char* kz_chart(const char* request) { return keep(kazane::web::chartCall(request)); }
const char* kz_full(const char* request) { return keep(kazane::web::fullCall(request)); }
const char* kz_luck(const char* request) { return keep(kazane::web::luckCall(request)); }
const char* kz_month(const char* request) { return keep(kazane::web::monthCall(request)); }
const char* kz_find(const char* request) { return keep(kazane::web::findCall(request)); }
const char* kz_readings(const char* request) { return keep(kazane::web::readingsCall(request)); }
// The lines are bytes as read, not JSON: a batch line need not be UTF-8, and its message shows
// what it holds.
const char* kz_batch(const char* request, const char* lines, int length) {
    return keep(kazane::web::batchCall(request, std::string_view(lines, static_cast<std::size_t>(length))));
}
const char* kz_batch_range(const char* request) { return keep(kazane::web::batchRangeCall(request)); }
// The file's bytes as read, in whatever encoding it came.
const char* kz_read_file(const char* request, const char* bytes, int length) {
    return keep(kazane::web::readFileCall(request, std::string_view(bytes, static_cast<std::size_t>(length))));
}
const char* kz_write_file(const char* request) { return keep(kazane::web::writeFileCall(request)); }
}
