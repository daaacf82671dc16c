/*
 * Fills a new model from the macros that already exist, then connects it to the macro manager so
 * that later additions, removals and clears are replayed on it. The model is the receiver of each
 * connection, so they end with it.
 */
#include "ui/channels/macros/MacroModelFactory.h"

#include "ui/channels/macros/Macro.h"
#include "ui/channels/macros/MacroModel.h"

#include "assembly/macros/IMacro.h"
#include "assembly/macros/MacroManager.h"

namespace UserInterface {

MacroModelFactory::MacroModelFactory(QObject *parent) : QObject(parent) {}

MacroModel *MacroModelFactory::create(const QList<OrvennaCore::IMacro *> &macros, QObject *parent)
{
    auto *model = new MacroModel(parent);
    for (OrvennaCore::IMacro *macro : macros)
        model->addMacro(new Macro(macro, model));

    auto *manager = OrvennaCore::MacroManager::instance();
    connect(
        manager, &OrvennaCore::MacroManager::macroAdded, model,
        [model](OrvennaCore::IMacro *macro, int modelIndex) {
            auto *wrapper = new Macro(macro, model);
            // A refused wrapper was not taken into the list and would otherwise linger as a child
            // of the model.
            if (!model->insertMacro(wrapper, modelIndex))
                delete wrapper;
        },
        Qt::DirectConnection);
    connect(manager, &OrvennaCore::MacroManager::macroRemoved, model, &MacroModel::removeMacroAt,
            Qt::DirectConnection);
    connect(manager, &OrvennaCore::MacroManager::macrosCleared, model, &MacroModel::clear,
            Qt::DirectConnection);
    return model;
}

} // namespace UserInterface
