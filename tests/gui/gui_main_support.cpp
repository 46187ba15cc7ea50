// The main() of every window test: the application prepared as start-up prepares it (icon,
// font substitutions, font faces), then the tests, on the offscreen platform.
#include <gtest/gtest.h>

#include "app/kazane_app.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    kazane::CKazaneApp app(argc, argv);
    app.prepare();
    return RUN_ALL_TESTS();
}
