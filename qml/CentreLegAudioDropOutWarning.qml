import QtQuick 2.15
import Tervane.Components 2.0

// Effects are stereo: a three-leg channel loses its centre or mono leg on the way.
IOWarningBox {
    header: qsTr("Audio Leg Dropout") + phrase.isTranslatable
    title: qsTr("Routing LCR or LRM to an effect will lose the centre/mono leg as effects are stereo only") + phrase.isTranslatable
}
