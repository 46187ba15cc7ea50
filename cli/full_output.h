// SPDX-License-Identifier: GPL-3.0-or-later
// The full chart (命式の詳細) as kazane-chart writes it: comma-separated records for scripts, and
// a table per section for people, in the notation chosen.
#pragma once

#include <string>

#include "engine/full_chart.h"

namespace kazane::cli {

// The records 蔵干, 納音, 胎元 (命宮, 身宮 with an hour), 関係, 五行, 五行蔵干 and 十二運エネルギー, then
// with a `partner` its 相互 records (this chart's pillar first): UTF-8, CR LF, no byte order mark.
std::string fullChartCsv(const FullChart& chart, bool classical, const FullChart* partner = nullptr);

// The same sections as tab-separated tables under Japanese headings, LF line ends.
std::string fullChartText(const FullChart& chart, bool classical, const FullChart* partner = nullptr);

}  // namespace kazane::cli
