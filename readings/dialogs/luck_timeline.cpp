// SPDX-License-Identifier: GPL-3.0-or-later
// The luck timeline in the dialog: the picture the printed page also paints, in the window's
// faces and on its background.
#include "readings/dialogs/luck_timeline.h"

#include <QPainter>

#include "platform/font_faces.h"
#include "platform/fonts.h"
#include "print/luck_picture.h"

namespace kazane {

LuckTimeline::LuckTimeline(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LuckTimeline::setPerson(const LuckPerson* person, int todayAge) {
    person_ = person;
    todayAge_ = todayAge;
    update();
}

QSize LuckTimeline::sizeHint() const { return {640, print::LuckPictureHeight}; }
QSize LuckTimeline::minimumSizeHint() const { return {400, print::LuckPictureHeight}; }

void LuckTimeline::paintEvent(QPaintEvent*) {
    if (!person_) return;
    QPainter painter(this);
    const QString face = platform::fontFaces().displayFace;
    print::paintLuckPicture(painter, rect(), *person_, todayAge_,
                            {platform::pointFont(95, face), platform::pointFont(80, face)}, palette().window().color());
}

}  // namespace kazane
