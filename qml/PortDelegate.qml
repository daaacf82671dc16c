import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// One port of the routing view's port list: its title and, with several devices, the device list.
Column {
    id: delegate

    property var port: null
    property bool selected: false
    property int routeSelectionMode: RouteSelection.SelectSender
    property var selectedDevice: null

    readonly property var _devices: port ? port.devices : null
    readonly property bool _senderSelection: routeSelectionMode === RouteSelection.SelectSender
    readonly property int _deviceCount: _devices ? _devices.count : 0
    // Bumped when the port's device list is replaced, so the device rows are read anew.
    property int _devicesRevision: 0
    readonly property bool hasDevices: _devices !== null
                                       && (_senderSelection ? _devices.haveInputs : _devices.haveOutputs)
    readonly property bool _unsupported: port !== null
                                         && (!port.connectedDeviceSupported || port.currentDeviceNotSupported)
    readonly property bool inError: port !== null
                                    && ((!port.isConnected && _devices !== null
                                         && (_devices.haveInputs || _devices.haveOutputs))
                                        || !port.connectedDeviceSupported)
    readonly property string titleText: {
        if (!port)
            return ""
        _devicesRevision
        return _deviceCount === 1 ? port.name + ": " + _devices.deviceAt(0).deviceName : port.name
    }

    signal deviceSelected(var device)
    signal clicked()

    function _hasSocketsOfDirection(device) {
        return device !== null
               && (_senderSelection ? device.hasCardsWithSenderSockets() : device.hasCardsWithReceiverSockets())
    }

    // The first device shown in the list, or the only one; null without devices.
    function firstDevice() {
        if (_deviceCount === 0)
            return null
        if (_deviceCount > 1) {
            for (let i = 0; i < _deviceCount; ++i) {
                const device = _devices.deviceAt(i)
                if (_hasSocketsOfDirection(device))
                    return device
            }
        }
        return _devices.deviceAt(0)
    }

    function _titleColor() {
        if (hasDevices) {
            const color = port.isConnected ? colors.systemMenu : colors.darkRed
            return selected ? color : Qt.darker(color, 1.5)
        }
        return _unsupported ? colors.darkRed : colors.darkButton
    }

    function _moveToFirstDevice() {
        if (!selected)
            return
        selectedDevice = firstDevice()
        deviceSelected(selectedDevice)
    }

    function _chooseDevice(device) {
        selectedDevice = device
        deviceSelected(device)
    }

    onHasDevicesChanged: _moveToFirstDevice()

    Connections {
        target: delegate._devices
        function onDevicesUpdated() {
            ++delegate._devicesRevision
            delegate._moveToFirstDevice()
        }
    }

    Component {
        id: unsupportedComponent

        ConfirmDialog {
            objectName: "unsupportedDeviceDialog"
            title: qsTr("Unsupported Device") + phrase.isTranslatable
            text: qsTr("Device connected to this port can't operate at 96kHz. If you wish to use this device you must first change this console's sample rate to 48kHz in the Audio Sync menu.") + phrase.isTranslatable
            okText: qsTr("OK") + phrase.isTranslatable
            showCancelButton: false
        }
    }

    MouseArea {
        objectName: "portTitle"
        width: delegate.width
        height: metrics.controlSizeMedium
        onClicked: {
            if (!delegate.selectedDevice)
                delegate.selectedDevice = delegate.firstDevice()
            if (delegate._unsupported)
                viewStack.openView(unsupportedComponent, "Unsupported Device", {}, false)
            delegate.clicked()
            delegate.deviceSelected(delegate.selectedDevice)
        }

        Rectangle {
            anchors.fill: parent
            radius: metrics.stripMargin
            color: delegate.port ? delegate._titleColor() : colors.darkButton
        }

        Row {
            anchors.fill: parent
            anchors.leftMargin: metrics.marginMedium
            spacing: metrics.marginSmall

            CommonText {
                objectName: "portTitleText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - warningIcon.width - metrics.marginMedium * 2)
                elide: Text.ElideRight
                font.pixelSize: metrics.fontSizeMedium
                textFormat: Text.PlainText
                color: delegate.hasDevices && delegate.selected ? colors.lightText : colors.darkText
                text: delegate.titleText
            }

            Image {
                id: warningIcon

                objectName: "portWarning"
                anchors.verticalCenter: parent.verticalCenter
                width: metrics.imageButtonSize / 2
                height: width
                visible: delegate.inError
                opacity: delegate.selected ? 1 : 0.6
                source: "img/common/warning"
                sourceSize: Qt.size(width, height)
            }
        }
    }

    Repeater {
        model: delegate._deviceCount > 1 ? delegate._deviceCount : 0

        MouseArea {
            readonly property var device: (delegate._devicesRevision, delegate._devices.deviceAt(index))
            // Only the selected port shows its choice.
            readonly property bool chosen: delegate.selected && delegate.selectedDevice === device

            objectName: "deviceRow" + index
            width: delegate.width
            height: visible ? metrics.controlSizeSmall : 0
            visible: delegate._hasSocketsOfDirection(device)
            onClicked: delegate._chooseDevice(device)

            Image {
                objectName: "chosenArrow"
                anchors.verticalCenter: parent.verticalCenter
                x: metrics.marginSmall
                width: metrics.imageButtonSize / 3
                height: width
                visible: parent.chosen
                source: "img/common/white-arrow"
                sourceSize: Qt.size(width, height)
            }

            CommonText {
                objectName: "deviceName"
                anchors.verticalCenter: parent.verticalCenter
                x: metrics.marginSmall * 2 + metrics.imageButtonSize / 3
                width: parent.width - x
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: device && !device.conformsToHardware ? "red" : colors.lightText
                text: device ? device.deviceName : ""
            }
        }
    }
}
