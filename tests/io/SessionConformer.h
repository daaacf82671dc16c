/*
 * Starts a database worker, opens a session on it and stacks the card, device and port conformers,
 * each built on the one before, with the card and port levels sharing one repository.
 */
#pragma once

#include "io/cardslots/StructureConformers.h"
#include "io/cardslots/WrexaPortFactory.h"

#include "tests/io/CardSlotTestSupport.h"

#include "database/tables/SessionRepositories.h"
#include "database/tables/SqlSocketInfoRepository.h"
#include "database/worker/SqlWorker.h"

#include <QFile>

#include <memory>

// The real port structure conformer over the socket-information repository of the autosave session,
// opened in the environment's temporary folder on the real database thread.
class SessionConformer
{
public:
    explicit SessionConformer(const CardSlotEnvironment &environment)
    {
        // Must precede openSession(), since it moves the data folder; it applies to the whole
        // process and stays set afterwards.
        qputenv("XDG_DATA_HOME", QFile::encodeName(environment.home() + QStringLiteral("/share")));
        repositories = Orvenna::Database::buildSessionRepositories(m_worker, {});
        m_worker.start();
        // Blocks until the session is open, which needs the worker already started.
        m_worker.openSession(false).get();
        const auto cardConformer = std::make_shared<Orvenna::Core::CardStructureConformer>(
            repositories.socketInfos, std::make_shared<Orvenna::Core::WrexaCardFactory>());
        const auto deviceConformer = std::make_shared<Orvenna::Core::DeviceStructureConformer>(
            cardConformer, std::make_shared<Orvenna::Core::WrexaIODeviceFactory>());
        conformer = std::make_shared<Orvenna::Core::PortStructureConformer>(repositories.socketInfos,
                                                                            deviceConformer);
    }
    ~SessionConformer()
    {
        // The thread has to end before m_worker is destroyed.
        m_worker.stop();
        m_worker.wait();
    }
    SessionConformer(const SessionConformer &) = delete;
    SessionConformer &operator=(const SessionConformer &) = delete;

private:
    // Declared first so that it is destroyed last, after the repositories and conformers built on
    // it.
    Orvenna::Database::SqlWorker m_worker{false};

public:
    Orvenna::Database::SessionRepositories repositories;
    std::shared_ptr<Orvenna::Core::PortStructureConformer> conformer;
};
