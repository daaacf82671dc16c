/*
 * Lists the programmes a picker may offer, from a static table that also fixes their order. The
 * constructor copies the shown rows, each with its group and translated label, into m_shown;
 * rowCount() and data() read that copy alone. Nothing alters m_shown afterwards, so no change
 * signals are needed and a row number keeps its meaning for the model's life.
 */
#include "ui/channels/effects/EffectTypeModel.h"

#include "ui/channels/effects/Effect.h"

#include <QCoreApplication>

namespace UserInterface {

namespace {

// Plain constant data, so that the table can be constexpr; the label stays untranslated source
// text until the constructor looks it up.
struct TypeRow
{
    // False keeps a programme in the table but out of the picker: 25 of the 32 rows are shown.
    bool shown;
    Effect::EffectType type;
    const char *label;
};

// In picker order; the table holds every programme once.
constexpr TypeRow typeTable[] = {
    {true, Effect::None, QT_TRANSLATE_NOOP("QObject", "No Effect")},
    {true, Effect::Flanger, QT_TRANSLATE_NOOP("QObject", "Flanger")},
    {true, Effect::Chorus_Guitar, QT_TRANSLATE_NOOP("QObject", "Guitar Chorus")},
    {true, Effect::Chorus_Piano, QT_TRANSLATE_NOOP("QObject", "Piano Chorus")},
    {true, Effect::Chorus_Vocal, QT_TRANSLATE_NOOP("QObject", "Vocal Chorus")},
    {true, Effect::Delay_StudioDelay, QT_TRANSLATE_NOOP("QObject", "Studio Delay")},
    {true, Effect::TenTapDelay, QT_TRANSLATE_NOOP("QObject", "Ten Tap Delay")},
    {true, Effect::StereoThicken, QT_TRANSLATE_NOOP("QObject", "Stereo Thicken")},
    {true, Effect::Enhancer, QT_TRANSLATE_NOOP("QObject", "Enhancer")},
    {true, Effect::Reverb_LargeHall, QT_TRANSLATE_NOOP("QObject", "Large Hall")},
    {true, Effect::Reverb_WarmHall, QT_TRANSLATE_NOOP("QObject", "Warm Hall")},
    {true, Effect::Reverb_StageHall, QT_TRANSLATE_NOOP("QObject", "Stage Hall")},
    {true, Effect::Reverb_AmbientHall, QT_TRANSLATE_NOOP("QObject", "Ambience Hall")},
    {true, Effect::Reverb_Cathedral, QT_TRANSLATE_NOOP("QObject", "Cathedral")},
    {true, Effect::Reverb_WoodRoom, QT_TRANSLATE_NOOP("QObject", "Wood Room")},
    {true, Effect::Reverb_ClearRoom, QT_TRANSLATE_NOOP("QObject", "Clear Room")},
    {true, Effect::Reverb_PercussionRoom, QT_TRANSLATE_NOOP("QObject", "Percussion Room")},
    {true, Effect::Reverb_PracticeRoom, QT_TRANSLATE_NOOP("QObject", "Practice Room")},
    {true, Effect::Reverb_LiveRoom, QT_TRANSLATE_NOOP("QObject", "Live Room")},
    {true, Effect::Reverb_ShortPlate, QT_TRANSLATE_NOOP("QObject", "Short Plate")},
    {true, Effect::Reverb_MediumPlate, QT_TRANSLATE_NOOP("QObject", "Medium Plate")},
    {true, Effect::Reverb_DrumPlate, QT_TRANSLATE_NOOP("QObject", "Drum Plate")},
    {true, Effect::Reverb_PercussionPlate, QT_TRANSLATE_NOOP("QObject", "Percussion Plate")},
    {true, Effect::Reverb_VocalPlate, QT_TRANSLATE_NOOP("QObject", "Vocal Plate")},
    {true, Effect::Phaser, QT_TRANSLATE_NOOP("QObject", "Phaser")},
    {false, Effect::Reverb_NonLinear, QT_TRANSLATE_NOOP("QObject", "Non Linear")},
    {false, Effect::Reverb_NonLinearThick, QT_TRANSLATE_NOOP("QObject", "Non Linear Thick")},
    {false, Effect::Reverb_NonLinearAmbience, QT_TRANSLATE_NOOP("QObject", "Non Linear Ambience")},
    {false, Effect::Reverb_ReverseAmbience, QT_TRANSLATE_NOOP("QObject", "Reverse ambience")},
    {false, Effect::Reverb_KickAmbience, QT_TRANSLATE_NOOP("QObject", "Kick Ambience")},
    {false, Effect::Delay_StereoDelay, QT_TRANSLATE_NOOP("QObject", "Stereo Delay")},
    {false, Effect::Delay_DiffuseDelay, QT_TRANSLATE_NOOP("QObject", "Diffuse Delay")},
};

} // namespace

EffectTypeModel::EffectTypeModel(QObject *parent) : QAbstractListModel(parent)
{
    // Table order becomes row order, so a row number is not a type number: row 5 is Studio Delay,
    // whose type is 23.
    for (const TypeRow &row : typeTable) {
        // QT_TRANSLATE_NOOP only marks a label for translation; the lookup happens here and must
        // use the same "QObject" context. It is done once, so a translator has to be installed
        // before the model is made.
        if (row.shown)
            m_shown.append(
                {row.type, Effect::groupOf(row.type), QCoreApplication::translate("QObject", row.label)});
    }
}

int EffectTypeModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : m_shown.size();
}

QVariant EffectTypeModel::data(const QModelIndex &index, int role) const
{
    // A row outside the list gets an invalid QVariant instead of reaching at(), which needs a row
    // in range.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_shown.size())
        return {};
    const Entry &entry = m_shown.at(index.row());
    switch (role) {
    case EffectTypeNameRole:
        return entry.label;
    case EffectTypeRole:
        // Held as an int in the entry, so QML receives the plain number, such as 28 for Flanger.
        return entry.type;
    case EffectGroupRole:
        return entry.group;
    // Qt::DisplayRole ends here too, so a delegate has to ask for the named roles.
    default:
        return {};
    }
}

// Replaces the base class's names instead of adding to them, so QML sees just these three.
QHash<int, QByteArray> EffectTypeModel::roleNames() const
{
    return {{EffectTypeNameRole, "effectTypeName"},
            {EffectTypeRole, "effectType"},
            {EffectGroupRole, "effectGroup"}};
}

} // namespace UserInterface
