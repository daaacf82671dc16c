/*
 * Checks that the model signals a version or temperature change only when the value differs, caps
 * progress at 100 and, when an update ends, announces the end first and then the jump from the
 * current progress to 100.
 */
#include "worksurface/sections/SectionInfoModel.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

TEST(SectionInfoModel, ReportsChangesOnlyAndEndsAnUpdateAtFullProgress)
{
    SectionInfoModel model(1, nullptr);
    QSignalSpy version(&model, &SectionInfoModel::versionChanged);
    QSignalSpy temperature(&model, &SectionInfoModel::temperatureChanged);
    // 0xF6 is 246 unsigned; read as int8_t it is 246 - 256 = -10.
    model.updateInfo(34, int8_t(0xF6));
    model.updateInfo(34, int8_t(0xF6));
    EXPECT_EQ(model.version(), 34);
    EXPECT_EQ(model.temperature(), -10);
    EXPECT_EQ(version.count(), 1);
    EXPECT_EQ(temperature.count(), 1);

    model.setUpdateProgress(250);
    EXPECT_EQ(model.updateProgress(), 100);
    model.setUpdating(true);
    model.setUpdateProgress(50);
    std::vector<std::string> order;
    QObject::connect(&model, &SectionInfoModel::updatingChanged, [&] { order.push_back("updating"); });
    QObject::connect(&model, &SectionInfoModel::updateProgressChanged,
                     [&] { order.push_back("progress " + std::to_string(model.updateProgress())); });
    model.setUpdating(false);
    EXPECT_THAT(order, testing::ElementsAre("updating", "progress 100"));
}
