/*
 * Checks SessionLoadContext through the signals it emits and the order in which its deferred
 * actions fill a vector. Progress signals pair the reported count with the current total. Deferred
 * actions wait for the context's destruction, so both tests of them destroy it before checking the
 * order.
 */
#include "assembly/session/SessionLoadContext.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <memory>

namespace {

using Orvenna::Core::SessionLoadContext;
using testing::ElementsAre;

TEST(SessionLoadContextTest, ProgressCarriesTheTotalUntilPreLoadingFinishes)
{
    SessionLoadContext context;
    QSignalSpy progress(&context, &SessionLoadContext::snapshotPreLoadingProgress);
    QSignalSpy finished(&context, &SessionLoadContext::snapshotPreLoadingFinished);
    // A listener of the end still sees the total.
    QObject::connect(&context, &SessionLoadContext::snapshotPreLoadingFinished,
                     [&context] { context.reportProgress(10); });

    context.setTotal(10);
    context.reportProgress(3);
    context.finishPreLoading();
    // The total is back to 0 by now, so this report arrives as {1, 0}, while the listener's report
    // during the finished signal still gave {10, 10}.
    context.reportProgress(1);

    ASSERT_EQ(progress.count(), 3);
    EXPECT_EQ(progress.at(0), (QVariantList{3, 10}));
    EXPECT_EQ(progress.at(1), (QVariantList{10, 10}));
    EXPECT_EQ(progress.at(2), (QVariantList{1, 0}));
    EXPECT_EQ(finished.count(), 1);
}

TEST(SessionLoadContextTest, DeferredActionsRunOnceInOrderWhenTheContextDies)
{
    std::vector<int> ran;
    auto context = std::make_unique<SessionLoadContext>();
    context->addDeferredAction([&ran] { ran.push_back(1); });
    context->addDeferredAction(SessionLoadContext::Action()); // empty: ignored
    context->addDeferredAction([&ran] { ran.push_back(2); });
    context->setTotal(2);
    context->finishPreLoading();
    EXPECT_TRUE(ran.empty());

    context.reset();
    EXPECT_THAT(ran, ElementsAre(1, 2));
}

TEST(SessionLoadContextTest, ActionAddedByAnActionRunsAfterIt)
{
    // Declared outside the inner scope because the actions write to it while the context is being
    // destroyed.
    std::vector<int> ran;
    {
        SessionLoadContext context;
        SessionLoadContext *self = &context;
        context.addDeferredAction([&ran, self] {
            ran.push_back(1);
            // Added during destruction with 2 still queued, so 3 lands behind it.
            self->addDeferredAction([&ran] { ran.push_back(3); });
        });
        context.addDeferredAction([&ran] { ran.push_back(2); });
    }
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

} // namespace
