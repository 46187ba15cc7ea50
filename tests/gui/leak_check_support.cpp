// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests under AddressSanitizer: Qt keeps allocations of its own until the process ends
// (fonts, plugins, the platform), which would drown any report of ours, so leak checking is off
// for these programs; every other memory error still ends the test.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
