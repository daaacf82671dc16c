import QtQuick 2.15
import orvenna 1.0

// The mode page of the multiband dynamics; the three-band tile counts the free multiband compressors.
DynamicsModeSelection {
    tileColor: colors.dyn1Block
    tiles: [
        {mode: MultiDynamics.MultiBandCompressor, name: qsTr("MultiBand Compressor") + phrase.isTranslatable,
         icon: "img/dynamics/multiband", showRemaining: true,
         remaining: consoleLimitMonitor.freeMultibandDynamicsCount},
        {mode: MultiDynamics.SingleBandCompressor, name: qsTr("Compressor") + phrase.isTranslatable,
         icon: "img/dynamics/singleband"}
    ]
}
