// SPDX-License-Identifier: GPL-3.0-or-later
// The readings as the native build computes them, for the page's tests: one request as JSON on
// standard input (the births, today, the conventions), the module's answer to it on standard
// output, made by the same calls compiled with the host's compiler against the desktop build's
// libraries.
#include <iostream>
#include <iterator>
#include <string>

#include "web/api/api.h"

int main() {
    const std::string request{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    std::cout << kazane::web::readingsCall(request) << '\n';
    return 0;
}
