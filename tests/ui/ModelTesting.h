/*
 * Runs Qt's model tester on a model for as long as the object lives and turns its reports into
 * test failures, by putting its own handler in front of Qt's message output.
 */
#pragma once

#include <QAbstractItemModelTester>
#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <memory>

namespace UiTest {

// The model tester in warning mode; every "FAIL!" it reports fails the running test.
class CheckedModel
{
public:
    explicit CheckedModel(QAbstractItemModel *model)
    {
        // Installed before the tester is built, because the tester already checks the model in its
        // constructor.
        previous() = qInstallMessageHandler(&CheckedModel::handle);
        m_tester = std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~CheckedModel()
    {
        // The tester goes first, so that its reports are caught until the end.
        m_tester.reset();
        qInstallMessageHandler(previous());
    }
    CheckedModel(const CheckedModel &) = delete;
    CheckedModel &operator=(const CheckedModel &) = delete;

private:
    // A message handler is a plain function without an object, so the handler to restore sits in a
    // static.
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains(QStringLiteral("FAIL!")))
            ADD_FAILURE() << message.toStdString();
        // Passes each message on, so normal output is kept.
        if (previous())
            previous()(type, context, message);
    }

    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

} // namespace UiTest
