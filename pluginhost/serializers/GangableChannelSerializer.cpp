/*
 * Writes and reads the channel parts that lie beyond the common ChannelSerializer data: the
 * processing order, the processing blocks and the bus sends. On the way out, writeGangablePart
 * fills an object supplied by a derived serializer, one key per block that exists. On the way in,
 * copyableBlocks builds one child serializer per stored block and hands out plain pointers to
 * them, while sends are fetched through m_sends. The socket registry is passed on to the keyed
 * dynamics child, the one block here that takes it.
 */
#include "pluginhost/serializers/GangableChannelSerializer.h"

#include "pluginhost/serializers/EqualiserSerializer.h"
#include "pluginhost/serializers/InputSerializer.h"
#include "pluginhost/serializers/InsertSerializer.h"
#include "pluginhost/serializers/JsonValues.h"
#include "pluginhost/serializers/KeyedDynamicsSerializer.h"
#include "pluginhost/serializers/MultiBandDynamicsSerializer.h"
#include "pluginhost/serializers/PannerSerializer.h"
#include "pluginhost/serializers/PassbandSerializer.h"
#include "pluginhost/serializers/ValvixSerializer.h"

#include <QJsonArray>

#include <utility>

namespace Orvenna::Core {

namespace {
const QString EqDynOrderKey = QStringLiteral("eqDynOrder");
const QString InputKey = QStringLiteral("input");
const QString ValvixKey = QStringLiteral("valvix");
const QString InsertAKey = QStringLiteral("insertA");
const QString InsertBKey = QStringLiteral("insertB");
const QString EqualiserKey = QStringLiteral("equaliser");
const QString PassbandKey = QStringLiteral("passband");
const QString MultibandKey = QStringLiteral("multiband");
const QString KeyedKey = QStringLiteral("keyed");
const QString PanKey = QStringLiteral("pan");
const QString BusSendsKey = QStringLiteral("busSends");

// The child over the object under key, or none.
template <typename Child, typename... Arguments>
std::unique_ptr<Child> childAt(const QJsonObject &object, const QString &key, const Arguments &...arguments)
{
    // An absent key yields an undefined value, so isObject() turns down absent, null and wrongly
    // typed entries alike.
    const QJsonValue value = object.value(key);
    return value.isObject() ? std::make_unique<Child>(value.toObject(), arguments...) : nullptr;
}

// A null block leaves its key out entirely, and childAt later reads the absent key as no block.
template <typename Block, typename Write>
void insertBlock(QJsonObject &object, const QString &key, const Block *block, Write write)
{
    if (block)
        object.insert(key, write(*block));
}

} // namespace

// Owns the child serializers together with the pointers handed out for them. Defining it here
// keeps the block serializers' headers out of this class's header.
struct GangableChannelSerializer::OwnedBlocks
{
    std::unique_ptr<InputSerializer> input;
    std::unique_ptr<ValvixSerializer> valvix;
    std::unique_ptr<InsertSerializer> insertA;
    std::unique_ptr<InsertSerializer> insertB;
    std::unique_ptr<EqualiserSerializer> equaliser;
    std::unique_ptr<PassbandSerializer> passband;
    std::unique_ptr<MultiBandDynamicsSerializer> multiband;
    std::unique_ptr<KeyedDynamicsSerializer> keyed;
    std::unique_ptr<PannerSerializer> pan;
    // Holds pointers to the children above, so copies of it are usable only while this struct
    // lives, which is as long as the serializer itself.
    CopyableChannelBlocks faces;
};

GangableChannelSerializer::GangableChannelSerializer(const QJsonObject &object,
                                                     std::shared_ptr<ISocketRegistry> registry)
    : ChannelSerializer(object), m_registry(std::move(registry))
{}

// Defaulted here rather than in the header because destroying m_blocks needs the complete
// OwnedBlocks type.
GangableChannelSerializer::~GangableChannelSerializer() = default;

// DynamicsFirst is the highest value accepted; a missing key or a number outside the range gives
// 0.
EqDynamicsOrder GangableChannelSerializer::eqDynamicsOrder() const
{
    return JsonValues::enumeration(object(), EqDynOrderKey, DynamicsFirst);
}

CopyableChannelBlocks GangableChannelSerializer::copyableBlocks() const
{
    // Concurrent callers wait here until the blocks are made. If building throws, call_once does
    // not count the call as done, and since m_blocks is assigned last, the next request starts
    // again from nothing.
    std::call_once(m_blocksMade, [this] {
        auto blocks = std::make_unique<OwnedBlocks>();
        blocks->input = childAt<InputSerializer>(object(), InputKey);
        blocks->valvix = childAt<ValvixSerializer>(object(), ValvixKey);
        blocks->insertA = childAt<InsertSerializer>(object(), InsertAKey);
        blocks->insertB = childAt<InsertSerializer>(object(), InsertBKey);
        blocks->equaliser = childAt<EqualiserSerializer>(object(), EqualiserKey);
        blocks->passband = childAt<PassbandSerializer>(object(), PassbandKey);
        blocks->multiband = childAt<MultiBandDynamicsSerializer>(object(), MultibandKey);
        blocks->keyed = childAt<KeyedDynamicsSerializer>(object(), KeyedKey, m_registry);
        blocks->pan = childAt<PannerSerializer>(object(), PanKey);
        // The list is positional, so its order must follow the members of CopyableChannelBlocks.
        // On the writing side "insertA" comes from preInsert and "insertB" from postInsert, and
        // the two inserts share a type, so the compiler would not notice them being swapped.
        blocks->faces = {blocks->input.get(),     blocks->valvix.get(),    blocks->insertA.get(),
                         blocks->insertB.get(),   blocks->equaliser.get(), blocks->passband.get(),
                         blocks->multiband.get(), blocks->keyed.get(),     blocks->pan.get()};
        // Moving the outer pointer leaves the struct and its children where they are on the heap,
        // so the pointers in faces stay valid.
        m_blocks = std::move(blocks);
    });
    return m_blocks->faces;
}

int GangableChannelSerializer::sendCount() const
{
    return LazyChildList<ChannelBusSendSerializer>::count(object().value(BusSendsKey));
}

// The bus number is used directly as the index into the stored array.
const ICopyableChannelBusSend *GangableChannelSerializer::busSendFor(ushort busNumber) const
{
    return m_sends.get(object().value(BusSendsKey), busNumber);
}

bool GangableChannelSerializer::writeGangablePart(const ICopyableChannel &channel, QJsonObject &object)
{
    // The parts are spread over sibling interfaces, so the casts go across the channel's actual
    // class. Both are checked before anything is written: on false, object is as the caller passed
    // it.
    const auto *audio = dynamic_cast<const ICopyableAudioChannel *>(&channel);
    const auto *gangable = dynamic_cast<const ICopyableGangableChannel *>(&channel);
    if (!audio || !gangable)
        return false;
    writeChannelPart(channel, object);
    object.insert(EqDynOrderKey, static_cast<int>(audio->eqDynamicsOrder()));
    // Fetched once, so the keys below are all written from one set of block pointers.
    const CopyableChannelBlocks blocks = audio->copyableBlocks();
    insertBlock(object, InputKey, blocks.input, &InputSerializer::toJson);
    insertBlock(object, ValvixKey, blocks.valvix, &ValvixSerializer::toJson);
    insertBlock(object, InsertAKey, blocks.preInsert, &InsertSerializer::toJson);
    insertBlock(object, InsertBKey, blocks.postInsert, &InsertSerializer::toJson);
    insertBlock(object, EqualiserKey, blocks.equaliser, &EqualiserSerializer::toJson);
    insertBlock(object, PassbandKey, blocks.filters, &PassbandSerializer::toJson);
    insertBlock(object, MultibandKey, blocks.multiBandDynamics, &MultiBandDynamicsSerializer::toJson);
    insertBlock(object, KeyedKey, blocks.keyedDynamics, &KeyedDynamicsSerializer::toJson);
    insertBlock(object, PanKey, blocks.panner, &PannerSerializer::toJson);
    // A send the channel lacks keeps its place as null, so that every later one stays at its bus.
    QJsonArray sends;
    // The position in the array is the bus number: with sends to buses 0 and 2 out of three, the
    // result is [object, null, object], and busSendFor(2) asks for element 2.
    for (int bus = 0; bus < gangable->sendCount(); ++bus) {
        const ICopyableChannelBusSend *send = gangable->busSendFor(static_cast<ushort>(bus));
        sends.append(send ? QJsonValue(ChannelBusSendSerializer::toJson(*send)) : QJsonValue());
    }
    object.insert(BusSendsKey, sends);
    return true;
}

} // namespace Orvenna::Core
