#include "database/SqLiteConnection.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Orvenna::Database;

TEST(SqLiteConnectionTest, NewFileHasVersionZero)
{
    QTemporaryDir dir;
    SqLiteConnection connection(dir.filePath("new.db").toStdString());
    EXPECT_TRUE(connection.isOpen());
    EXPECT_EQ(connection.userVersion(), 0);
}
