import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// How a MADI card-slot port transmits: automatic, rack-controlled or a fixed rate and format.
Column {
    id: control

    property var port: null
    property var wrexaCard: null

    readonly property int _mode: port ? port.madiTransmitMode : Port.Auto
    readonly property bool _fixed: _mode !== Port.Auto && _mode !== Port.QuennetControl
    readonly property color _selectedColor: _mode !== Port.Auto ? colors.socketControlMode : colors.mediumGrey

    function _setMode(mode) {
        if (port)
            port.madiTransmitMode = mode
    }

    spacing: metrics.marginMedium

    // Product and format names: none of this panel's texts is translated.
    CommonText {
        font.pixelSize: metrics.fontSizeMedium
        text: "MADI operation mode"
    }

    Row {
        spacing: metrics.marginMedium

        MadiModeButton {
            objectName: "autoButton"
            text: "Auto"
            iconSource: "img/mainmenu/settings"
            checked: control._mode === Port.Auto
            onClicked: control._setMode(Port.Auto)
        }

        MadiModeButton {
            objectName: "rackButton"
            text: "Rack"
            iconSource: "img/mainmenu/settings"
            checked: control._mode === Port.QuennetControl
            onClicked: control._setMode(Port.QuennetControl)
        }

        MadiModeButton {
            objectName: "madi64Button"
            text: "Madi64"
            iconSource: "img/mainmenu/settings"
            visible: !(control.wrexaCard && control.wrexaCard.rackConnected)
            checked: control._fixed
            onClicked: control._setMode(Port.Madi48K)
        }
    }

    CommonText {
        objectName: "connectedDeviceLabel"
        visible: control._fixed
        text: "Connected device at"
    }

    Row {
        objectName: "rateRow"
        visible: control._fixed
        spacing: metrics.marginMedium

        MadiModeButton {
            objectName: "madi48kButton"
            text: "48k"
            selectedColor: control._selectedColor
            checked: control._mode === Port.Madi48K
            onClicked: control._setMode(Port.Madi48K)
        }

        MadiModeButton {
            objectName: "smuxButton"
            text: "96k"
            subText: "SMUX"
            selectedColor: control._selectedColor
            checked: control._mode === Port.Madi96SMUX
            onClicked: control._setMode(Port.Madi96SMUX)
        }

        MadiModeButton {
            objectName: "highSpeedButton"
            text: "96k"
            subText: "H.Speed"
            selectedColor: control._selectedColor
            checked: control._mode === Port.Madi96HighSpeed
            onClicked: control._setMode(Port.Madi96HighSpeed)
        }
    }
}
