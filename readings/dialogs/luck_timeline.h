// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the luck reading: a life from 0 to 100 with the month pillar and the ten luck
// pillars as bands, each shaded by the strength class of its twelve stage (強 dark, 中 middle, 弱
// light), today's age marked, and the chosen years' 年運 as a row of cells beneath.
#pragma once

#include <QWidget>

#include "readings/luck_reading.h"

namespace kazane {

class LuckTimeline : public QWidget {
public:
    explicit LuckTimeline(QWidget* parent = nullptr);

    // The person drawn (nothing for nullptr or a person without a course) and today's age;
    // the person must outlive the next paint.
    void setPerson(const LuckPerson* person, int todayAge);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const LuckPerson* person_ = nullptr;
    int todayAge_ = -1;
};

}  // namespace kazane
