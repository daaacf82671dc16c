/*
 * Declares the plug-in face of the graphic equalisers. Getters look into the model directly, while
 * each setter has a matching request signal that carries the change to the model's thread.
 */
#pragma once

#include "pluginhost/interface/IConsoleControllers.h"

#include <QObject>

namespace OrvennaCore {
class IGraphicEqualiser;
class IGraphicEqualiserModel;
} // namespace OrvennaCore

namespace Orvenna::Core {

// The session's graphic equalisers for plug-ins; changes run on the equaliser model's thread.
class GraphicEQController : public QObject, public Orvenna::IGraphicEQController
{
    Q_OBJECT
public:
    explicit GraphicEQController(OrvennaCore::IGraphicEqualiserModel *model);

    Orvenna::InterfaceGraphicEQBandGains graphicEQBandGains(ushort geq_num) const override;
    bool graphicEQEnabled(ushort geq_num) const override;
    void setGraphicEQBandGain(ushort geq_num, uchar band, float new_gain) override;
    float graphicEQBandGain(ushort geq_num, uchar band) const override;
    void setGraphicEQEnabled(ushort geq_num, bool is_enabled) override;
    void flattenGraphicEQ(ushort geq_num) override;

signals:
    // The request signals carry only built-in types, which Qt can queue between threads without
    // registration. A parameter of another type might need registering first.
    void setGraphicEQEnabledRequest(ushort geq_num, bool is_enabled);
    void setGraphicEQFlattenRequest(ushort geq_num);
    void setGraphicEQBandGainRequest(ushort geq_num, uchar band, float new_gain);

private:
    OrvennaCore::IGraphicEqualiser *find(ushort number) const;

    // Borrowed and possibly null, so find checks it before use.
    OrvennaCore::IGraphicEqualiserModel *m_model;
};

} // namespace Orvenna::Core
