/*
 * Answers reads directly on the caller's thread and turns each change into a signal handled in the
 * model's thread. Equalisers are looked up by number and bands by position on every call, so no
 * equaliser pointer is kept between calls. A target that does not exist reads as zero or false,
 * and a change to it does nothing.
 */
#include "pluginhost/GraphicEQController.h"

#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserBand.h"
#include "model/blocks/IGraphicEqualiserModel.h"

namespace Orvenna::Core {

namespace {

// The band is a position from 0: with 31 bands, 30 is the last valid one and 31 gives null.
Orvenna::Core::IGraphicEqualiserBand *bandOf(OrvennaCore::IGraphicEqualiser *equaliser, uchar band)
{
    if (!equaliser)
        return nullptr;
    const auto bands = equaliser->bands();
    return band < bands.size() ? bands.at(band) : nullptr;
}

} // namespace

GraphicEQController::GraphicEQController(OrvennaCore::IGraphicEqualiserModel *model) : m_model(model)
{
    // Without a model nothing is connected, so the setters still emit but have no effect.
    if (!m_model)
        return;
    // The model is the context object, so the lambda runs at once if the caller is on the model's
    // thread and is queued otherwise. The lookup sits inside the lambda so that it happens when
    // the change is applied, not when it was asked for.
    connect(this, &GraphicEQController::setGraphicEQEnabledRequest, m_model,
            [this](ushort number, bool enabled) {
                if (auto *equaliser = find(number))
                    equaliser->setEnabled(enabled);
            });
    connect(this, &GraphicEQController::setGraphicEQFlattenRequest, m_model, [this](ushort number) {
        if (auto *equaliser = find(number))
            equaliser->flatten();
    });
    connect(this, &GraphicEQController::setGraphicEQBandGainRequest, m_model,
            [this](ushort number, uchar band, float gain) {
                if (auto *target = bandOf(find(number), band))
                    target->setGain(gain);
            });
}

OrvennaCore::IGraphicEqualiser *GraphicEQController::find(ushort number) const
{
    if (!m_model)
        return nullptr;
    // The index is only a place in the model; the number is the equaliser's own, so the two need
    // not agree.
    for (int index = 0; index < m_model->equaliserCount(); ++index) {
        auto *equaliser = m_model->equaliserAt(index);
        if (equaliser && equaliser->equaliserNumber() == number)
            return equaliser;
    }
    return nullptr;
}

Orvenna::InterfaceGraphicEQBandGains GraphicEQController::graphicEQBandGains(ushort geq_num) const
{
    // Zeroed first, because the loop stops at the shorter of the array and the band list and
    // leaves the rest untouched.
    Orvenna::InterfaceGraphicEQBandGains gains{};
    if (auto *equaliser = find(geq_num)) {
        const auto bands = equaliser->bands();
        for (int index = 0; index < int(gains.size()) && index < bands.size(); ++index)
            gains[std::size_t(index)] = bands.at(index)->gain();
    }
    return gains;
}

bool GraphicEQController::graphicEQEnabled(ushort geq_num) const
{
    auto *equaliser = find(geq_num);
    return equaliser && equaliser->enabled();
}

void GraphicEQController::setGraphicEQBandGain(ushort geq_num, uchar band, float new_gain)
{
    // From another thread this returns before the gain is set, so a read straight afterwards may
    // still give the old value.
    emit setGraphicEQBandGainRequest(geq_num, band, new_gain);
}

float GraphicEQController::graphicEQBandGain(ushort geq_num, uchar band) const
{
    auto *target = bandOf(find(geq_num), band);
    // A missing band also gives 0, which a caller cannot tell from a real gain of 0.
    return target ? target->gain() : 0.0f;
}

void GraphicEQController::setGraphicEQEnabled(ushort geq_num, bool is_enabled)
{
    emit setGraphicEQEnabledRequest(geq_num, is_enabled);
}

void GraphicEQController::flattenGraphicEQ(ushort geq_num)
{
    emit setGraphicEQFlattenRequest(geq_num);
}

} // namespace Orvenna::Core
