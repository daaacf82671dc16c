import QtQuick 2.15
import Tervane.Components 2.0

// The stage rack runs at 48 kHz only.
IOWarningBox {
    header: qsTr("Sample Rate Mismatch") + phrase.isTranslatable
    title: qsTr("HosvarRack works only with 48kHz sample rate. Current sample rate is 96kHz") + phrase.isTranslatable
}
