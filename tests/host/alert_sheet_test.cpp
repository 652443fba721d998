/*
 * Shows an alert sheet on a 320 by 480 area and finds its buttons by tapping, so that the tests
 * depend on no layout figures. Each test shows a sheet, probes it, and compares the answers, which
 * count from 1 at the top.
 */
#include "host/desktop/alert_sheet.hpp"
#include "support/rig.hpp"

namespace {

using enum engine::TouchPhase;
using engine::Point;
using testing::ElementsAre;

class AlertSheet : public test::EngineFixture {
protected:
    host::AlertSheet& show(engine::Alert alert) {
        // Emplacing destroys the sheet shown before, so a reference from an earlier call ends
        // here.
        sheet_.emplace(graphics, device.directories().resources, std::move(alert));
        sheet_->draw(engine::no_texture, {0, 0, 320, 480});
        return *sheet_;
    }
    /// Where each answer is first had, tapping down the middle of the screen.
    std::map<int, Point> buttons() {
        std::map<int, Point> found;
        for (Point at{160, 0}; at.y < 480; ++at.y) {
            sheet_->touch(began, at);
            if (const auto answer = sheet_->touch(ended, at)) {
                // A map's emplace ignores a key it already has, which keeps the topmost point of
                // each button.
                found.emplace(*answer, at);
            }
        }
        return found;
    }

private:
    std::optional<host::AlertSheet> sheet_;
};

TEST_F(AlertSheet, AnswersOnlyAPressThatBeginsAndEndsOnOneButton) {
    auto& sheet = show({"Title", "Message", {"Yes", "No"}});
    const auto at = buttons();
    ASSERT_THAT(at, ElementsAre(testing::Key(1), testing::Key(2)));
    EXPECT_LT(at.at(1).y, at.at(2).y);

    sheet.touch(began, at.at(1));
    EXPECT_FALSE(sheet.touch(ended, at.at(2)));
    sheet.touch(began, at.at(1));
    EXPECT_FALSE(sheet.touch(cancelled, at.at(1)));
    // The cancel has already ended the press, so a release on the same button answers nothing.
    EXPECT_FALSE(sheet.touch(ended, at.at(1)));
}

TEST_F(AlertSheet, CanAlwaysBeClosed) {
    show({"A long story", std::string(3000, 'w'), {"Yes", "No", "Later"}});
    EXPECT_EQ(buttons().size(), 3U);
    show({"No buttons", "", {}});
    // With no buttons given, the sheet can still be closed, and the answer is then 0.
    EXPECT_THAT(buttons(), ElementsAre(testing::Key(0)));
}

}  // namespace
