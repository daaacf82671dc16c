/*
 * Builds the graphic equaliser model by asking the equaliser factory for one equaliser per number,
 * from 0 up to the count in the settings, and handing the collected list to a new model. One model
 * address builder supplies both the model's own address and a builder for each equaliser. The
 * equalisers and the model get the caller's parent, while the model address builder hangs on a
 * local object and is gone on return.
 */
#include "assembly/blocks/GraphicEqualiserModelFactory.h"

#include "assembly/blocks/IGraphicEqualiserFactory.h"
#include "assembly/blocks/IOscAddressBuilderFactory.h"

#include "model/IConsoleSettings.h"
#include "model/addresses/IGraphicsEqualiserModelOscAddressBuilder.h"
#include "model/blocks/GraphicEqualiserModel.h"

namespace OrvennaCore {

GraphicEqualiserModelFactory::GraphicEqualiserModelFactory(
    IGraphicEqualiserFactory *equaliserFactory, std::shared_ptr<Orvenna::Core::IConsoleSettings> settings,
    IOscAddressBuilderFactory *addressBuilderFactory, QObject *parent)
    : QObject(parent), m_equaliserFactory(equaliserFactory), m_settings(std::move(settings)),
      m_addressBuilderFactory(addressBuilderFactory)
{}

IGraphicEqualiserModel *GraphicEqualiserModelFactory::createGraphicEqualiserModel(IConsoleState *consoleState,
                                                                                  QObject *parent)
{
    if (!m_equaliserFactory || !m_settings || !m_addressBuilderFactory)
        return nullptr;
    // The builders live only while the model is built.
    QObject builderOwner;
    IGraphicsEqualiserModelOscAddressBuilder *modelBuilder =
        m_addressBuilderFactory->createGraphicEqualiserModelBuilder(&builderOwner);
    if (!modelBuilder)
        return nullptr;

    QVector<IGraphicEqualiser *> equalisers;
    const quint16 count = m_settings->graphicEqualiserCount();
    equalisers.reserve(count);
    for (quint16 number = 0; number < count; ++number) {
        IGraphicEqualiser *equaliser = m_equaliserFactory->createGraphicEqualiser(
            consoleState, modelBuilder->createGraphicEqualiserBuilder(number), parent);
        // A null equaliser is skipped, so a list position need not equal the number: if number 1
        // of 3 fails, number 2 lands at position 1.
        if (equaliser)
            equalisers.append(equaliser);
    }
    return new GraphicEqualiserModel(modelBuilder->address(), equalisers, parent);
}

} // namespace OrvennaCore
