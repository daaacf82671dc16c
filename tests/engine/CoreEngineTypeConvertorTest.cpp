/*
 * Checks a lookup from 32 consecutive core programme numbers to engine effect types, and that
 * numbers past it give 0.
 */
#include "engine/CoreEngineTypeConvertor.h"

#include <gmock/gmock.h>

#include <iterator>
#include <limits>

TEST(CoreEngineTypeConvertor, EveryCoreProgrammeHasItsEngineType)
{
    // The index is the core number: 1 gives 65, while 25, 26 and 27 share 12.
    const int expected[] = {0,  65, 66, 67, 68, 69,  70,  71, 72, 73, 74, 80, 81, 82, 83,  84,
                            90, 91, 92, 93, 94, 100, 101, 10, 3,  12, 12, 12, 9,  18, 102, 11};
    UserInterface::CoreEngineTypeConvertor convertor;
    for (quint32 type = 0; type < std::size(expected); ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(convertor.convert(type), expected[type]);
    }
}

TEST(CoreEngineTypeConvertor, ValuesOutsideTheProgrammesGiveNoEffect)
{
    UserInterface::CoreEngineTypeConvertor convertor;
    // 32 is the first number past the table, and quint32(-5) wraps to 4294967291.
    for (const quint32 type : {32u, 33u, 255u, std::numeric_limits<quint32>::max(), quint32(-5)}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(convertor.convert(type), 0);
    }
}
