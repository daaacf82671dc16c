#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace OrvennaCore {
template <typename T> class Gang;
class IGangManager;
class IGraphicEqualiser;
} // namespace OrvennaCore

namespace UserInterface {

class GangColorProvider;
class IGang;

// Makes gangs for QML ("gangManager"), each in a palette colour the existing gangs do not use,
// and drops the gangs left with fewer than two members.
class GangManager : public QObject
{
    Q_OBJECT

public:
    // Wraps a new core graphic-equaliser gang for QML; made by the graphic-equaliser wrappers.
    using GraphicEqGangMaker =
        std::function<IGang *(std::weak_ptr<OrvennaCore::Gang<OrvennaCore::IGraphicEqualiser>>)>;

    explicit GangManager(std::shared_ptr<OrvennaCore::IGangManager> coreGangs, QObject *parent = nullptr);

    void setGraphicEqGangMaker(GraphicEqGangMaker maker) { m_makeGraphicEqGang = std::move(maker); }
    GangColorProvider *colorProvider() const { return m_colors; }

    // Without a parent: QML owns the gang object.
    Q_INVOKABLE UserInterface::IGang *createChannelGang();
    // Null, with the core gang made all the same, until a graphic-equaliser gang maker is set.
    Q_INVOKABLE UserInterface::IGang *createGEQGang();
    Q_INVOKABLE void validateGangs();

private:
    std::shared_ptr<OrvennaCore::IGangManager> m_coreGangs;
    GangColorProvider *m_colors;
    GraphicEqGangMaker m_makeGraphicEqGang;
};

} // namespace UserInterface
