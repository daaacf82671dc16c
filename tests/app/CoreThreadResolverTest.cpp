/*
 * Checks that a resolver living on its own thread hands its manager to a caller on another thread,
 * waits for a late start, gives up when no start comes, and lets the manager go at shutdown.
 * CoreThread ties the resolver's start and shutdown to the thread's started and finished signals.
 * Each test declares the resolver first, so it outlives the thread that uses it.
 */
#include "app/CoreThreadResolver.h"

#include "assembly/session/CrossfadeManager.h"

#include <QThread>
#include <QTimer>

#include <gmock/gmock.h>

#include <thread>

namespace {

using Orvenna::Core::DependencyResolver;

struct CoreThread
{
    explicit CoreThread(DependencyResolver &resolver)
    {
        resolver.moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, &resolver, &DependencyResolver::start);
        QObject::connect(&thread, &QThread::finished, &resolver, &DependencyResolver::shutdown);
    }
    // The wait returns only once the thread has emitted finished, so shutdown has run before the
    // resolver can be destroyed.
    ~CoreThread()
    {
        thread.quit();
        thread.wait();
    }
    QThread thread;
};

TEST(CoreThreadResolver, BuildsTheCrossfadeManagerOnItsThread)
{
    DependencyResolver resolver;
    CoreThread core(resolver);
    core.thread.start();
    const auto manager = resolver.crossfadeManager();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->thread(), &core.thread);
    EXPECT_EQ(resolver.crossfadeManager(), manager);
}

TEST(CoreThreadResolver, WaitsForAThreadThatStartsLater)
{
    DependencyResolver resolver;
    CoreThread core(resolver);
    std::thread starter([&] {
        QThread::msleep(50);
        core.thread.start();
    });
    EXPECT_TRUE(resolver.crossfadeManager());
    // A std::thread destroyed while still joinable terminates the program.
    starter.join();
}

TEST(CoreThreadResolver, GivesNothingWhenTheThreadDoesNotStartInTime)
{
    // No thread ever starts this resolver, so the call has to come back by itself.
    DependencyResolver resolver(5);
    EXPECT_FALSE(resolver.crossfadeManager());
}

TEST(CoreThreadResolver, ShutdownStopsAndReleasesTheManagerAndIsHarmlessBeforeStart)
{
    DependencyResolver idle(1);
    idle.shutdown();
    EXPECT_FALSE(idle.crossfadeManager());

    DependencyResolver resolver;
    // Held weakly so that the test does not keep the manager alive itself; it must expire when the
    // inner scope ends the thread.
    std::weak_ptr<Orvenna::Core::CrossfadeManager> released;
    {
        CoreThread core(resolver);
        core.thread.start();
        released = resolver.crossfadeManager();
        ASSERT_FALSE(released.expired());
    }
    EXPECT_TRUE(released.expired());
    EXPECT_FALSE(resolver.crossfadeManager());
}

} // namespace
