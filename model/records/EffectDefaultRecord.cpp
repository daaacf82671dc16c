/*
 * Looks up the built-in default parameters of an effect by its type id and reads them back by
 * position. defaultsForType asks tableOfKind for the table whose id range covers the type, scans
 * it for an equal id and returns a copy of that row. What a position means depends on the table:
 * position 1 is early reflections for a reverb but the delay for a delay effect. Each table is a
 * function-local static, built on first use and constant afterwards.
 */
#include "model/records/EffectDefaultRecord.h"

#include <QVector>

#include <initializer_list>

namespace OrvennaCore {

namespace {

using Table = QVector<EffectDefaultRecord>;

// Copies the values in order from index 0 and leaves the remaining slots as invalid variants. The
// list must hold at most ten values, because the array index is not checked.
EffectDefaultRecord record(int type, std::initializer_list<QVariant> values)
{
    EffectDefaultRecord result;
    result.type = type;
    int position = 0;
    for (const QVariant &value : values)
        result.values[static_cast<std::size_t>(position++)] = value;
    return result;
}

// Early reflections, pre-delay, high-pass, low-pass, damping, decay, dry/wet mix.
const Table &reverbTable()
{
    static const Table table{
        record(1, {-1.2f, 0.0f, 62.4f, 17785.0f, 12165.0f, 2.9f, 1.0f}),
        record(2, {0.0f, 0.0f, 64.7f, 5440.0f, 15396.0f, 2.7f, 1.0f}),
        record(3, {-1.2f, 0.0f, 32.0f, 12849.0f, 12941.0f, 1.5f, 1.0f}),
        record(4, {0.0f, 0.03f, 48.5f, 11052.0f, 12820.0f, 1.75f, 1.0f}),
        record(5, {0.0f, 0.07f, 32.0f, 7016.0f, 20000.0f, 4.2f, 1.0f}),
        record(6, {0.0f, 0.0f, 82.8f, 13699.0f, 7041.0f, 0.66f, 1.0f}),
        record(7, {0.0f, 0.0f, 32.0f, 12273.0f, 7452.0f, 1.53f, 1.0f}),
        record(8, {0.0f, 0.02f, 32.0f, 4679.3f, 12537.0f, 1.04f, 1.0f}),
        record(9, {0.0f, 0.02f, 32.0f, 6692.6f, 12537.0f, 1.04f, 1.0f}),
        record(10, {0.0f, 0.02f, 86.25f, 9293.7f, 11082.0f, 1.0f, 1.0f}),
        record(11, {0.0f, 0.01f, 32.0f, 6773.5f, 10050.0f, 0.69f, 1.0f}),
        record(12, {0.0f, 0.03f, 61.36f, 7924.1f, 11884.0f, 1.02f, 1.0f}),
        record(13, {0.0f, 0.02f, 32.0f, 4724.7f, 17347.0f, 0.95f, 1.0f}),
        record(14, {0.0f, 0.02f, 92.43f, 6243.1f, 14459.0f, 1.51f, 1.0f}),
        record(15, {0.0f, 0.0f, 61.36f, 9645.7f, 20000.0f, 1.84f, 1.0f}),
    };
    return table;
}

// Delay, feedback, high-pass, low-pass, dry/wet mix, modulation rate, modulation depth.
const Table &delayTable()
{
    static const Table table{
        record(21, {0.3f, 0.2f, 100.0f, 10000.0f, 1.0f, 0.0f, 0.0f}),
        record(22, {0.3f, 0.2f, 100.0f, 4000.0f, 1.0f, 0.0f, 0.0f}),
        record(23, {0.25f, 0.3f, 100.0f, 5000.0f, 1.0f, 0.2f, 0.0f}),
    };
    return table;
}

const Table &enhancerTable()
{
    // This row fills all ten slots, so it has no room for another value; positions 3, 6 and 9 hold
    // bools and the rest floats.
    static const Table table{
        record(24, {78.0f, 2.0f, false, 600.0f, 1.0f, false, 0.4f, 1.0f, false, 4000.0f}),
    };
    return table;
}

// Left delay, right delay, feedback, dry/wet mix, modulation rate, modulation depth,
// modulation shape, width.
const Table &chorusTable()
{
    static const Table table{
        record(25, {0.0059f, 0.0111f, 0.33f, 0.5f, 0.7f, 0.14f, 1.0f, 0.5f}),
        record(26, {0.0059f, 0.0111f, 0.0f, 0.5f, 0.1f, 0.27f, 1.0f, 0.5f}),
        record(27, {0.0059f, 0.0111f, -0.0f, 0.5f, 1.0f, 0.14f, 1.0f, 0.5f}),
    };
    return table;
}

const Table &flangerTable()
{
    static const Table table{record(28, {0.0001f, 0.0f, 1.0f, 0.1f, 0.5f})};
    return table;
}

const Table &phaserTable()
{
    static const Table table{record(29, {0.6f, 1.0f, 0.7f})};
    return table;
}

const Table &stereoThickenTable()
{
    // The whole numbers are stored as int variants; floatAt converts them, so position 2 reads as
    // 20000.0.
    static const Table table{record(30, {0.5f, 20000, 20})};
    return table;
}

const Table &tenTapDelayTable()
{
    static const Table table{record(31, {0.5f, 0.1f, 5, 0.0f, 0.5f, 20, 20000})};
    return table;
}

const Table *tableOfKind(int type)
{
    // The range is wider than the table: ids 16 to 20 select it but match no row, so their lookup
    // ends in the empty record.
    if (type >= 1 && type <= 20)
        return &reverbTable();
    if (type >= 21 && type <= 23)
        return &delayTable();
    if (type == 24)
        return &enhancerTable();
    if (type >= 25 && type <= 27)
        return &chorusTable();
    if (type == 28)
        return &flangerTable();
    if (type == 29)
        return &phaserTable();
    if (type == 30)
        return &stereoThickenTable();
    if (type == 31)
        return &tenTapDelayTable();
    return nullptr;
}

const QVariant &valueAt(const EffectDefaultRecord &record, int position)
{
    // Static so that the returned reference outlives the call.
    static const QVariant empty;
    if (position < 1 || position > static_cast<int>(record.values.size()))
        return empty;
    // Positions 1 to 10 map to indexes 0 to 9. The reference points into the record and is valid
    // only while that record lives.
    return record.values[static_cast<std::size_t>(position - 1)];
}

} // namespace

float EffectDefaultRecord::floatAt(int position) const
{
    return valueAt(*this, position).toFloat();
}

int EffectDefaultRecord::intAt(int position) const
{
    // Goes through float, so 62.4 gives 62 and a stored int such as 20 comes back unchanged.
    return static_cast<int>(floatAt(position));
}

bool EffectDefaultRecord::boolAt(int position) const
{
    return valueAt(*this, position).toBool();
}

EffectDefaultRecord EffectDefaultRecord::defaultsForType(int type)
{
    if (const Table *table = tableOfKind(type)) {
        for (const EffectDefaultRecord &entry : *table) {
            if (entry.type == type)
                return entry;
        }
    }
    return EffectDefaultRecord{};
}

} // namespace OrvennaCore
