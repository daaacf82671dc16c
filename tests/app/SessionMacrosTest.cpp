// The macros of a session file, through the root's session loader and the user-interface models.

#include "tests/app/ProgramRun.h"

#include "assembly/macros/MacroManager.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/macros/Macro.h"
#include "ui/channels/macros/MacroModel.h"
#include "ui/channels/session/Session.h"

#include <QAbstractItemModelTester>

#include <gmock/gmock.h>

namespace {

using AppTest::Notices;
using AppTest::ProgramRun;

UserInterface::MacroModel *macroModelOf(ProgramRun &run)
{
    UserInterface::Console *const console = run.resolver->uiConsole(&run.application);
    return qobject_cast<UserInterface::Session *>(console->session())->macros();
}

// The macro index of each row, in model order.
std::vector<int> indicesOf(const UserInterface::MacroModel &model)
{
    std::vector<int> indices;
    for (int row = 0; row < model.count(); ++row)
        indices.push_back(model.itemAt(row)->macroIndex());
    return indices;
}

TEST(SessionMacros, AStoredSessionsThreeMacrosComeBackThroughTheUserInterfaceModel)
{
    DatabaseTest::TemporarySessionDirectory folder;
    Notices notices;
    // The order is neither ascending nor gapless, so a reload that sorted the macros or renumbered
    // them would show: 4, 1, 7 has to come back as 4, 1, 7 and not as 1, 4, 7.
    const std::vector<int> made = {4, 1, 7};
    {
        // This run ends with the block, so the second run can get the macros only from what was
        // stored in the folder both share.
        ProgramRun run(notices);
        run.loadSession();
        UserInterface::MacroModel *model = macroModelOf(run);
        ASSERT_EQ(model->count(), 0);
        // The count is read anew for each call, 0, 1 and then 2, which puts every macro behind the
        // ones made before it.
        for (int index : made)
            ASSERT_TRUE(OrvennaCore::MacroManager::instance()->createMacro(index, model->count()));
        ASSERT_EQ(indicesOf(*model), made);
        run.settle();
    }

    ProgramRun run(notices);
    run.loadSession();
    UserInterface::MacroModel *model = macroModelOf(run);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(indicesOf(*model), made);
    // Row 2 is the last of the three. Row 3 lies past the end and has to give an invalid variant;
    // toInt() alone would turn that into a plausible 0.
    EXPECT_EQ(model->index(2).data(UserInterface::MacroModel::MacroIndexRole).toInt(), 7);
    EXPECT_FALSE(model->index(3).data(UserInterface::MacroModel::MacroIndexRole).isValid());
}

} // namespace
