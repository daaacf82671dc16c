/*
 * Offers listing, creation and removal of macros on top of BaseRepository, with the SQL, row
 * conversion and write-back as protected overrides. It is a QObject so that it can be the receiver
 * of its records' change signals. QObject must stay the first base class, as moc requires.
 */
#pragma once

#include "database/tables/BaseRepository.h"
#include "database/tables/SqlMacroData.h"

#include "model/repositories/IMacroRepository.h"

#include <QObject>

namespace OrvennaDatabase {

// Table Macro. Changes of a macro are written from the repository's own thread.
class SqlMacroRepository : public QObject,
                           public Orvenna::Database::BaseRepository<SqlMacroData>,
                           public OrvennaCore::IMacroRepository
{
    Q_OBJECT
public:
    // The largest macro id; the macro model keeps ids in 16 bits.
    static constexpr std::uint64_t largestMacroId = 65535;

    SqlMacroRepository(Orvenna::Database::ISessionDatabase &database,
                       std::unique_ptr<Orvenna::Database::IIdentityProvider> identityProvider,
                       QObject *parent = nullptr);

    QList<std::weak_ptr<OrvennaCore::IMacroData>> all() const override;
    // A negative modelIndex lets the repository choose the position. The result is weak, so lock
    // it and test for null before use.
    std::weak_ptr<OrvennaCore::IMacroData> create(int macroIndex, int modelIndex) override;
    // Takes the macroIndex, not the record id.
    bool remove(int macroIndex) override;

protected:
    std::string insertStatement() const override;
    std::string updateStatement() const override;
    std::string selectStatement() const override;
    void bind(Orvenna::Database::SqLiteBindings &bindings, const SqlMacroData &record) const override;
    std::shared_ptr<SqlMacroData> read(const Orvenna::Database::SqLiteRow &row) const override;
    void registerDeleteQueries(Orvenna::Database::IQueryRepository &queries) override;
    void forgetDeleteQueries() override;
    void connectWriteBack(SqlMacroData &record, std::function<void()> write) override;

private:
    // Registered and forgotten through the two delete query overrides; noQueryId outside that
    // span.
    Orvenna::Database::QueryId m_deleteQueryId = Orvenna::Database::noQueryId;
};

} // namespace OrvennaDatabase
