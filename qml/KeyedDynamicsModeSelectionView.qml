import QtQuick 2.15
import orvenna 1.0

// The mode page of the keyed dynamics: compressor with side chain, keyed gate or ducker.
DynamicsModeSelection {
    tileColor: colors.dyn2Block
    tiles: [
        {mode: KeyedDynamics.KeyedCompressor, name: qsTr("Compressor with Side-Chain") + phrase.isTranslatable,
         icon: "img/dynamics/singleband"},
        {mode: KeyedDynamics.Gate, name: qsTr("Keyed Gate") + phrase.isTranslatable, icon: "img/dynamics/gate"},
        {mode: KeyedDynamics.Ducker, name: qsTr("Ducker") + phrase.isTranslatable, icon: "img/dynamics/ducker"}
    ]
}
