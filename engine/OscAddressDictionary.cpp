/*
 * Translates between OSC address paths such as /channel/12/eq/band/2/gain and the numeric fields
 * of a ConsoleMessage. Both directions walk one tree of levels, built bottom-up by the
 * constructor: a level lists its words, and a word's entries lead to a lower level, give a number,
 * or both. fromOscPath() follows the words and collects kind, type, index, sub-index and parameter
 * on its way. toOscPath() starts from these numbers and searches for the branch that holds them.
 * Levels may be shared between branches, so a change to one can alter several paths.
 */
#include "engine/OscAddressDictionary.h"

#include "engine/messages/EngineLog.h"

#include <QSet>
#include <QtDebug>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace EMS {

namespace {

using Entry = OscAddressDictionary::Entry;
using Level = OscAddressDictionary::Level;
using Word = OscAddressDictionary::Word;
using LevelPointer = std::shared_ptr<const Level>;

// Low byte of a marker, telling that the number carries a type but no parameter. fromOscPath()
// skips it, so 255 cannot serve as a parameter.
constexpr int NoParameter = 255;

// A value up to 255 is a plain parameter. A larger one has the type in its high byte: the 256 of
// wordclock reads as type 1, parameter 0.
Word number(const char *text, int value)
{
    return {QLatin1String(text), {Entry{value, nullptr}}};
}

// The -1 equals neither a parameter nor a marker, so a search by number does not stop at a level
// entry.
Word level(const char *text, LevelPointer below)
{
    return {QLatin1String(text), {Entry{-1, std::move(below)}}};
}

// A block word: its level first, then the marker of its message type.
Word block(const char *text, LevelPointer below, int type)
{
    // The order matters: toOscPath() descends through entries.first(), which must be the level.
    // For type 5 the marker is 5 * 256 + 255 = 1535, and fromOscPath() gets the type back as 1535
    // >> 8 = 5.
    return {QLatin1String(text), {Entry{-1, std::move(below)}, Entry{type * 256 + NoParameter, nullptr}}};
}

// Sorts before it records positions, since these are places in the final list. The order also
// decides which word toOscPath() picks when several fit; sorting puts "*" ahead of digits,
// brackets and letters. A level can record one "*" word and one "[0-" word, and a second of either
// kind would replace the first.
LevelPointer makeLevel(QVector<Word> words, bool sorted = true)
{
    if (sorted) {
        std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) { return a.text < b.text; });
    }
    auto made = std::make_shared<Level>();
    made->words = std::move(words);
    for (int i = 0; i < made->words.size(); ++i) {
        const QString &text = made->words.at(i).text;
        made->positions.insert(text, i);
        if (text == QLatin1String("*"))
            made->indexWord = i;
        else if (text.startsWith(QLatin1String("[0-")))
            made->subIndexWord = i;
    }
    return made;
}

LevelPointer indexed(LevelPointer below)
{
    return makeLevel({level("*", std::move(below))});
}

LevelPointer subIndexed(const char *range, LevelPointer below)
{
    return makeLevel({level(range, std::move(below))});
}

// toUShort() accepts 0 to 65535 and gives 0 on failure, so value is 0 for a word, a negative
// number or 70000. fromOscPath() uses that 0 as the index.
bool isNumber(const QString &element, quint16 &value)
{
    bool ok = false;
    value = element.toUShort(&ok);
    return ok;
}

} // namespace

// Compares the literal text, so 5 is not found under "[0-31]"; the null result is what sends
// fromOscPath() on to the sub-index word.
const Word *OscAddressDictionary::Level::find(const QString &text) const
{
    const auto it = positions.constFind(text);
    return it == positions.constEnd() ? nullptr : &words.at(*it);
}

OscAddressDictionary::OscAddressDictionary()
{
    // Must run before buildRootLevels(), which takes over pointers to the levels made here and
    // reads both slot flags. A flag changed later has no effect on the tree until the root levels
    // are built again.
    buildLevels();
    m_slot1Madi = true;
    m_slot2Madi = false;
    buildRootLevels();
}

void OscAddressDictionary::buildLevels()
{
    m_analyser = indexed(makeLevel({
        level("band", subIndexed("[0-31]", makeLevel({number("outputmeter", 242), number("signal", 160)}))),
        number("inputmeter", 240),
        number("source", 0),
    }));

    // Shared by the channel and solo branches, so an edit here changes the paths of both.
    const LevelPointer delay = makeLevel({number("on", 177), number("time", 8)});
    const LevelPointer channelBussend = subIndexed(
        "[0-15]", makeLevel({number("gain", 36), number("mode", 38), number("on", 37), number("pan", 35)}));
    const LevelPointer dynamics = makeLevel({
        level(
            "band",
            subIndexed("[0-3]", makeLevel({number("attack", 17), number("dyngain", 9), number("dynmode", 11),
                                           number("frequency", 5), number("hold", 19), number("keyinput", 22),
                                           number("knee", 15), number("listen", 23), number("meter", 244),
                                           number("on", 24), number("range", 10), number("ratio", 16),
                                           number("release", 18), number("threshold", 14)}))),
        number("leftmeter", 240),
        number("link", 20),
        number("on", 2),
        number("rightmeter", 241),
    });
    const LevelPointer eq = makeLevel({
        level("band",
              subIndexed("[0-3]",
                         makeLevel({number("attack", 17), number("dynmode", 11), number("dynon", 24),
                                    number("frequency", 5), number("gain", 7), number("meter", 244),
                                    number("on", 3), number("q", 6), number("ratio", 16),
                                    number("release", 18), number("threshold", 14), number("type", 4)}))),
        number("left", 160),
        number("on", 2),
        number("right", 161),
    });
    const LevelPointer fader =
        makeLevel({number("gain", 33), number("mute", 34), number("solo1", 186), number("solo2", 187)});
    const LevelPointer filters = makeLevel({level(
        "band", subIndexed("[0-1]", makeLevel({number("frequency", 5), number("gain", 7), number("on", 3),
                                               number("q", 6), number("type", 4)})))});
    // Here a sub-index word stands beside named words, and the named ones are tried first in both
    // directions: input/trim resolves by name, while input/1/rightsource finds no word 1 and takes
    // 1 as the sub-index.
    const LevelPointer input = makeLevel({
        level("[0-1]", makeLevel({number("leftsource", 0), number("rightsource", 1), number("source", 0)})),
        number("alt", 169),
        number("balance", 171),
        number("centermeter", 247),
        number("leftmeter", 240),
        number("lefttoboth", 175),
        number("lrswop", 174),
        number("msdecode", 173),
        number("phase", 170),
        number("rightmeter", 241),
        number("righttoboth", 176),
        number("trim", 30),
        number("width", 172),
    });
    // Words may share a number. Both left and signal read as 160, but toOscPath() writes left, the
    // first of them in text order; likewise 0 is written as leftsource rather than source.
    const LevelPointer insert = subIndexed(
        "[0-2]", makeLevel({number("center", 226), number("centersource", 225), number("clear", 162),
                            number("left", 160), number("leftsource", 0), number("on", 180),
                            number("returntrim", 30), number("right", 161), number("rightsource", 1),
                            number("sendtrim", 60), number("signal", 160), number("source", 0)}));
    const LevelPointer output = makeLevel(
        {number("center", 226), number("centermeter", 248), number("clear", 162), number("gain", 60),
         number("left", 160), number("leftmeter", 242), number("on", 61), number("prepost", 163),
         number("right", 161), number("rightmeter", 243), number("signal", 160)});
    const LevelPointer pan =
        makeLevel({number("lcrblend", 183), number("lfegain", 185), number("lfestate", 184),
                   number("pan", 35), number("panfrontback", 182), number("panwidth", 181)});
    const LevelPointer tube = makeLevel({number("bias", 26), number("drive", 27), number("leftmeter", 240),
                                         number("on", 28), number("rightmeter", 241)});
    m_channel = indexed(makeLevel({
        block("bussend", channelBussend, 8),
        block("delay", delay, 3),
        block("dynamics", dynamics, 6),
        number("dyneqorder", 202),
        block("eq", eq, 5),
        block("fader", fader, 10),
        block("filters", filters, 2),
        block("input", input, 1),
        block("insert", insert, 7),
        block("output", output, 11),
        block("pan", pan, 9),
        number("postfadeinsert", 203),
        number("stereo", 201),
        block("tube", tube, 4),
        number("type", 200),
    }));

    m_fx = indexed(makeLevel({
        level("band", subIndexed("[0-1]", makeLevel({number("delay", 128), number("modulationdepth", 38),
                                                     number("modulationrate", 37)}))),
        number("crossfeedback", 130),
        number("crossfrequency", 70),
        number("decay", 18),
        number("delay", 128),
        number("diffuser", 131),
        number("drywetmix", 2),
        number("earlyreflections", 46),
        number("echoes", 132),
        number("feedback", 129),
        number("hiboost", 73),
        number("hidamping", 55),
        number("hidrive", 71),
        number("hilisten", 72),
        number("hipass", 21),
        number("left", 160),
        number("leftmeter", 240),
        number("leftsource", 0),
        number("lodrive", 65),
        number("lofrequency", 64),
        number("lolisten", 66),
        number("lopass", 20),
        number("middrive", 68),
        number("midfrequency", 67),
        number("midlisten", 69),
        number("modulationdepth", 38),
        number("modulationmeter", 245),
        number("modulationrate", 37),
        number("modulationshape", 39),
        number("predelay", 15),
        number("ramp", 133),
        number("right", 161),
        number("rightmeter", 241),
        number("rightsource", 1),
        number("size", 27),
        number("spread", 134),
        number("tempometer", 246),
        number("type", 200),
        number("width", 135),
    }));

    m_graphicEq = indexed(makeLevel({
        level("band", subIndexed("[0-31]", makeLevel({number("gain", 7)}))),
        number("inputmeter", 240),
        number("on", 2),
        number("outputmeter", 242),
        number("signal", 160),
        number("source", 0),
        number("trim", 60),
    }));

    // Card-slot levels: socket words shared by both slots; slot 1's input and output lists also
    // serve the host connection and the MADI interface board.
    const LevelPointer cardSocket = makeLevel(
        {number("inputmeter", 240), number("outputmeter", 242), number("signal", 160), number("source", 0)});
    const LevelPointer cardInput = indexed(makeLevel({number("meter", 240), number("signal", 160)}));
    const LevelPointer cardOutput =
        indexed(makeLevel({number("meter", 242), number("outputtrim", 30), number("source", 0)}));
    const LevelPointer madiInput =
        indexed(makeLevel({number("gain", 134), number("inputsrc", 132), number("pad", 137),
                           number("phantom", 131), number("receivedrate", 148), number("wrexasignal", 150)}));
    const LevelPointer madiOutput =
        indexed(makeLevel({number("pad", 144), number("samplerate", 147), number("wrexareceiver", 151)}));
    // A path through this level can carry two numbers: /io/wrexa/1/madi/2/input/5/gain gives
    // sub-index 2 and index 5.
    const LevelPointer madi = subIndexed(
        "[0-3]", makeLevel({level("*", makeLevel({number("audiocard", 155), number("rackvoltage1", 158),
                                                  number("rackvoltage2", 159)})),
                            number("channelcount", 153), number("devicetype", 149), level("input", madiInput),
                            level("output", madiOutput), number("racktype", 156), number("rackversion", 157),
                            number("requesttallies", 211), number("srmode", 154)}));
    m_wrexaMadi =
        makeLevel({level("*", cardSocket), level("input", cardInput), level("madi", madi),
                   level("output", cardOutput), number("requeststatus", 210), number("wrexatype", 152)});
    const LevelPointer networkInput =
        indexed(makeLevel({number("gain", 134), number("inputsrc", 132), number("pad", 137),
                           number("phantom", 131), number("receivedrate", 148)}));
    const LevelPointer networkOutput =
        indexed(makeLevel({number("outputtrim", 30), number("pad", 144), number("samplerate", 147)}));
    m_wrexaNetwork =
        makeLevel({level("*", cardSocket), level("input", networkInput), number("networkid", 220),
                   level("output", networkOutput), number("requeststatus", 210), number("wrexatype", 152)});
    m_host = makeLevel({level("input", cardInput), level("output", cardOutput)});
    m_local = makeLevel({
        number("gainswitch", 221),
        level("input", indexed(makeLevel({number("gain", 134), number("meter", 240), number("phantom", 131),
                                          number("signal", 160)}))),
        level("output",
              indexed(makeLevel({number("meter", 242), number("outputtrim", 30), number("source", 0)}))),
    });
    m_localAes = makeLevel({
        level("input",
              indexed(makeLevel({number("inputsrc", 132), number("meter", 240), number("signal", 160)}))),
        level("output", indexed(makeLevel({number("meter", 242), number("outputtrim", 30),
                                           number("samplerate", 147), number("source", 0)}))),
    });
    m_oscillator = makeLevel({level(
        "input", indexed(makeLevel({number("frequency", 54), number("meter", 240), number("pattern", 55),
                                    number("signal", 160), number("trim", 60)})))});

    m_matrix = indexed(makeLevel({
        block("bussend", subIndexed("[0-31]", makeLevel({number("gain", 36), number("on", 37)})), 8),
        number("source", 0),
    }));

    // toOscPath() finds a solo's block by parameter alone, without looking at the type, so a
    // number must not occur in two of these blocks. Parameter 240 thus leads to input and 242 to
    // output.
    m_solo = indexed(makeLevel({
        block("delay", delay, 3),
        block("input",
              makeLevel({number("afl", 81), number("centersource", 225), number("clear", 80),
                         number("inplace", 82), number("leftmeter", 240), number("leftsource", 0),
                         number("rightmeter", 241), number("rightsource", 1), number("single", 83),
                         number("source", 0), number("trim", 30)}),
              1),
        block("output",
              makeLevel({number("clear", 162), number("gain", 33), number("left", 160),
                         number("leftmeter", 242), number("right", 161), number("rightmeter", 243),
                         number("signal", 160), number("tomonitors", 84)}),
              11),
        number("stereo", 201),
    }));

    m_system = makeLevel({number("restart", 7), number("samplerate", 9), number("syncsource", 8)});
}

OscAddressDictionary::LevelPointer OscAddressDictionary::slotLayout(bool madi) const
{
    return madi ? m_wrexaMadi : m_wrexaNetwork;
}

void OscAddressDictionary::buildRootLevels()
{
    // The slot number is a named word here, not an index: reading 1 sets type 32 and reading 2
    // sets type 33.
    m_wrexa = makeLevel({block("1", slotLayout(m_slot1Madi), 32), block("2", slotLayout(m_slot2Madi), 33)});
    // Searched in this order: card-slot messages rely on "wrexa" coming first.
    m_io = makeLevel({level("wrexa", m_wrexa), block("host", m_host, 21), block("local", m_local, 10),
                      block("localaes", m_localAes, 2), number("master", 0),
                      block("oscillator", m_oscillator, 9), block("omblermadi", m_host, 20),
                      number("wordclock", 256)},
                     false);
    m_root = makeLevel({level("analyser", m_analyser), level("channel", m_channel), level("fx", m_fx),
                        level("graphiceq", m_graphicEq), level("io", m_io), level("matrix", m_matrix),
                        number("monitor", ConsoleMessage::Monitor), level("solo", m_solo),
                        level("system", m_system)});
    // Read in both directions, by word when parsing and by kind when building a path. toOscPath()
    // uses the root lookup of a known kind directly, so each word listed here must also be a word
    // of m_root.
    m_kinds = {
        {QStringLiteral("system"), ConsoleMessage::System},
        {QStringLiteral("channel"), ConsoleMessage::Channel},
        {QStringLiteral("solo"), ConsoleMessage::Solo},
        {QStringLiteral("analyser"), ConsoleMessage::Analyser},
        {QStringLiteral("fx"), ConsoleMessage::Fx},
        {QStringLiteral("graphiceq"), ConsoleMessage::GraphicEq},
        {QStringLiteral("matrix"), ConsoleMessage::Matrix},
        {QStringLiteral("monitor"), ConsoleMessage::Monitor},
        {QStringLiteral("io"), ConsoleMessage::Io},
    };
}

// Searches a whole branch for a parameter, the numbers of a level before its lower levels. Markers
// lie above 255 and can't equal a quint8, so a type is not mistaken for a parameter.
bool OscAddressDictionary::containsParameter(const Entry &entry, quint8 parameter)
{
    if (!entry.level)
        return entry.number == parameter;
    for (const Word &word : entry.level->words) {
        for (const Entry &inner : word.entries) {
            if (!inner.level && inner.number == parameter)
                return true;
        }
    }
    for (const Word &word : entry.level->words) {
        for (const Entry &inner : word.entries) {
            if (inner.level && containsParameter(inner, parameter))
                return true;
        }
    }
    return false;
}

// Walks down from the kind and adds one element per level. Kind Channel with type 5, index 12,
// sub-index 2 and parameter 7 gives 12 from the index level, eq by its marker 1535, band because 7
// lies only below it, 2 from the sub-index word, and gain by its number 7. An invalid message or a
// kind without a word gives an empty array, which MeterList::addMeter() takes as having no
// address.
QByteArray OscAddressDictionary::toOscPath(const ConsoleMessage &message) const
{
    const QString kindWord = m_kinds.key(message.kind());
    if (!message.isValid() || kindWord.isEmpty())
        return QByteArray();

    const quint8 parameter = message.parameter();
    // Io messages, and channel messages with a type, are first looked up by type marker. Channel
    // messages of type 0 address plain words such as stereo, and the other kinds are found by
    // parameter alone.
    bool byNumber = !(message.kind() == ConsoleMessage::Io ||
                      (message.kind() == ConsoleMessage::Channel && message.type() != 0));
    const int marker = int(message.type()) * 256 + NoParameter;

    QByteArray path = '/' + kindWord.toUtf8();
    Entry current = m_root->find(kindWord)->entries.first();
    bool walked = false;
    while (current.level && !current.level->words.isEmpty()) {
        const Level &here = *current.level;
        QString element;
        if (here.indexWord >= 0) {
            element = QString::number(message.index());
            current = here.words.at(here.indexWord).entries.first();
            // Words beside "*" compete with the index, and the first one holding the parameter
            // wins. In the MADI slot layout, 240 lies under "*" and keeps the index as the
            // element, while 132 lies only under madi, which replaces it. If no word holds the
            // parameter, the index stays.
            if (here.words.size() > 1) {
                for (const Word &word : here.words) {
                    const auto holder =
                        std::find_if(word.entries.begin(), word.entries.end(),
                                     [&](const Entry &e) { return containsParameter(e, parameter); });
                    if (holder == word.entries.end())
                        continue;
                    if (word.text != QLatin1String("*")) {
                        element = word.text;
                        current = *holder;
                    }
                    break;
                }
            }
        } else {
            const int wanted = byNumber ? parameter : marker;
            const Word *found = nullptr;
            for (const Word &word : here.words) {
                const bool matches =
                    std::any_of(word.entries.begin(), word.entries.end(),
                                [wanted](const Entry &e) { return !e.level && e.number == wanted; });
                if (matches) {
                    found = &word;
                    break;
                }
            }
            if (found) {
                element = found->text;
                current = found->entries.first();
                // The marker has settled the block; from here on, words are matched by parameter.
                byNumber = true;
            } else if (here.subIndexWord >= 0) {
                element = QString::number(message.subIndex());
                current = here.words.at(here.subIndexWord).entries.first();
            } else {
                // Without a direct hit, the walk enters the first word whose branch holds the
                // parameter. For type 32 and parameter 240, marker 8447 is not in the io level
                // itself, so wrexa is entered this way, and the level below matches the marker to
                // slot 1.
                const Word *holder = nullptr;
                for (const Word &word : here.words) {
                    const Entry &first = word.entries.first();
                    if (first.level && containsParameter(first, parameter)) {
                        holder = &word;
                        break;
                    }
                }
                if (holder) {
                    element = holder->text;
                    current = holder->entries.first();
                } else {
                    // With no holder either, the walk goes on through the last word. If it ends at
                    // a number other than the parameter, the check after the loop logs it, and the
                    // path is returned all the same.
                    element = here.words.last().text;
                    current = here.words.last().entries.last();
                }
            }
        }
        path += '/' + element.toUtf8();
        walked = true;
    }
    if (!walked || current.number != parameter)
        qCDebug(engineLog).noquote() << "oscPath encoding error:" << message.toString();
    return path;
}

// Cuts the argument part off the packet and reads just the first argument; further tags are
// ignored. Without a comma, value stays as passed in; with a comma but no readable argument, it
// becomes 0.
void OscAddressDictionary::readFirstArgument(QByteArray &packet, QVariant &value)
{
    const int comma = packet.indexOf(',');
    if (comma >= 0) {
        const QByteArray tagged = packet.mid(comma);
        packet.truncate(comma);
        const int tagsEnd = tagged.indexOf('\0');
        // The tags and their null are padded to a multiple of 4, counted from the comma: ",f" ends
        // at 2, so data starts at (2 / 4 + 1) * 4 = 4; ",iff" ends at 4, so data starts at 8.
        const int dataStart = (tagsEnd / 4 + 1) * 4;
        const int available = tagged.size() - dataStart;
        value = QVariant(0);
        if (tagsEnd > 1 && available > 0) {
            const char *data = tagged.constData() + dataStart;
            switch (tagged.at(1)) {
            case 'i':
                if (available >= 4)
                    value = QVariant(qFromBigEndian<quint32>(data));
                break;
            case 'f':
                if (available >= 4) {
                    const quint32 bits = qFromBigEndian<quint32>(data);
                    float number = 0;
                    // Copies the bits unchanged, so bytes 3F 80 00 00 become 1.0. An ordinary
                    // conversion would give the integer's value, 1065353216.
                    std::memcpy(&number, &bits, sizeof number);
                    value = QVariant(number);
                }
                break;
            case 's':
            case 'S': {
                const int end = tagged.indexOf('\0', dataStart);
                if (end > dataStart)
                    value = QVariant(tagged.mid(dataStart, end - dataStart));
                else
                    value = QVariant(QString(QLatin1String("")));
                break;
            }
            default:
                break;
            }
        }
    }
    // The address is padded with nulls up to the comma; left in place, they would stick to the
    // last element and keep it from matching its word.
    const int nul = packet.indexOf('\0');
    if (nul >= 0)
        packet.truncate(nul);
}

// Takes the value first, since that strips the arguments, then follows the address through the
// levels. Fields are set as they are met, so a path that stops early leaves the ones found so far
// in the message. The address needs a leading slash and two elements: /system alone sets just the
// value.
void OscAddressDictionary::fromOscPath(ConsoleMessage &message, QByteArray packet) const
{
    QVariant value;
    readFirstArgument(packet, value);
    message.setValue(value);

    const QStringList elements = QString::fromLatin1(packet).toLower().split(QLatin1Char('/'));
    if (elements.size() < 3 || !elements.first().isEmpty())
        return;
    const int kind = m_kinds.value(elements.at(1), 0);
    message.setKind(kind);
    const Word *kindWord = m_root->find(elements.at(1));
    if (!kindWord)
        return;

    Entry current = kindWord->entries.first();
    int i = 1;
    do {
        ++i;
        const QString &element = elements.at(i);
        if (!current.level)
            break;
        const Level &here = *current.level;
        quint16 numeric = 0;
        const bool isNumeric = isNumber(element, numeric);
        if (here.indexWord >= 0) {
            // Also runs for a word, then with 0: in /io/wrexa/1/input/5/meter, input sets index 0
            // and the later 5 replaces it.
            message.setIndex(numeric);
            if (isNumeric) {
                current = here.words.at(here.indexWord).entries.first();
                // In a do-while loop this jumps to the condition, so the check for the last
                // element still applies.
                continue;
            }
        }
        if (const Word *word = here.find(element)) {
            for (const Entry &entry : word->entries) {
                if (entry.level) {
                    current = entry;
                    // Goes on to the second entry of a block word, whose marker sets the type;
                    // leaving the loop here would lose it.
                    continue;
                }
                if (entry.number > 255)
                    message.setType(quint32(entry.number >> 8));
                if ((entry.number & 255) != NoParameter)
                    message.setParameter(quint8(entry.number & 255));
            }
        } else if (here.subIndexWord >= 0) {
            // The sub-index is one byte wide: 31 is stored, while 300 or an unknown word sets 0
            // and ends the walk before a parameter is read.
            const bool fits = isNumeric && numeric <= 255;
            message.setSubIndex(fits ? quint8(numeric) : 0);
            if (!fits)
                return;
            current = here.words.at(here.subIndexWord).entries.first();
        }
    } while (current.level && i < elements.size() - 1);
}

// Counts a level once, however many branches share it: the host level is reached through both host
// and omblermadi but adds its words a single time. A block word counts as two entries, its level
// and its marker. The raw pointers stay valid because m_root keeps the tree alive.
OscAddressDictionary::Census OscAddressDictionary::census() const
{
    QSet<const Level *> seen;
    QVector<const Level *> waiting{m_root.get()};
    Census counted;
    while (!waiting.isEmpty()) {
        const Level *next = waiting.takeLast();
        if (seen.contains(next))
            continue;
        seen.insert(next);
        ++counted.levels;
        for (const Word &word : next->words) {
            counted.entries += word.entries.size();
            for (const Entry &entry : word.entries) {
                if (entry.level)
                    waiting.append(entry.level.get());
            }
        }
    }
    return counted;
}

} // namespace EMS
