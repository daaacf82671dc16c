/*
 * Declares the owner of both gang lists, which serves callers through IGangManager and takes
 * removal requests through one IGangRemover base per member kind. Both removeGang overloads and
 * both makers lead into private templates, so a rule changed there applies to channels and graphic
 * equalisers alike.
 */
#pragma once

#include "assembly/gangs/Gang.h"
#include "assembly/gangs/IGangManager.h"
#include "assembly/gangs/IGangRemover.h"

#include <QList>

#include <memory>

namespace OrvennaCore {

class IConsoleState;
class IGangRepository;

// Makes, finds and deletes the gangs of a session together with their stored records.
// All its operations run on the GUI thread.
class GangManager : public IGangManager,
                    public IGangRemover<IGangableChannel>,
                    public IGangRemover<IGraphicEqualiser>
{
public:
    // The repository may be null: makers then return empty pointers, reloading leaves no gangs,
    // and removal skips the record. The console state is not owned and is passed to every gang
    // made here.
    GangManager(std::shared_ptr<IGangRepository> repository, IConsoleState *consoleState);
    ~GangManager() override;

    QList<std::weak_ptr<Gang<IGraphicEqualiser>>> graphicEqualiserGangs() const override;
    QList<std::weak_ptr<Gang<IGangableChannel>>> channelGangs() const override;
    std::weak_ptr<Gang<IGraphicEqualiser>> makeGraphicEqualiserGang(const QString &color) override;
    std::weak_ptr<Gang<IGraphicEqualiser>> graphicEqualiserGang(quint64 id) const override;
    std::weak_ptr<Gang<IGangableChannel>> makeChannelGang(const QString &color) override;
    std::weak_ptr<Gang<IGangableChannel>> channelGang(quint64 id) const override;
    void reloadGangs() override;
    void pruneGangs() override;

    void removeGang(Gang<IGangableChannel> *gang) override;
    void removeGang(Gang<IGraphicEqualiser> *gang) override;

private:
    template <typename T> using GangList = QList<std::shared_ptr<Gang<T>>>;

    // These templates are defined in the .cpp, which is enough because they are private and used
    // only there.
    template <typename T>
    std::weak_ptr<Gang<T>> makeGang(GangList<T> &list, int gangType, const QString &color);
    template <typename T> void removeFrom(GangList<T> &list, Gang<T> *gang);
    template <typename T> void prune(GangList<T> &list);

    // Declared before the gang lists, so this reference is released after the lists are destroyed.
    std::shared_ptr<IGangRepository> m_repository;
    IConsoleState *m_consoleState;
    GangList<IGraphicEqualiser> m_graphicEqualiserGangs;
    GangList<IGangableChannel> m_channelGangs;
};

} // namespace OrvennaCore
