import QtQuick 2.15
import orvenna 1.0

// Device names and port/device look-ups of the routing view.
QtObject {
    id: functions

    property var selectedDevice: null
    property int routeSelectionType: RouteSelectionType.NoRoute
    property int routeSelectionMode: RouteSelection.SelectSender

    function deviceName(deviceType, shortened) {
        switch (deviceType) {
        case DeviceType.LocalIO: return qsTr("Analogue") + phrase.isTranslatable
        case DeviceType.GraphicEq: return (shortened ? qsTr("GEQs") : qsTr("Graphic EQs")) + phrase.isTranslatable
        case DeviceType.Channel: return (shortened ? qsTr("Ch Outs") : qsTr("Channel Outputs")) + phrase.isTranslatable
        case DeviceType.Insert: return qsTr("Insert") + phrase.isTranslatable
        case DeviceType.SideChain: return qsTr("Side Chain") + phrase.isTranslatable
        case DeviceType.Aes: return qsTr("AES/EBU") + phrase.isTranslatable
        case DeviceType.Effect: return qsTr("Effects") + phrase.isTranslatable
        case DeviceType.Matrix: return qsTr("Matrix") + phrase.isTranslatable
        case DeviceType.SignalGenerator: return (shortened ? qsTr("Oscs") : qsTr("Oscillators")) + phrase.isTranslatable
        case DeviceType.OmblerMadi: return qsTr("Ombler MADI") + phrase.isTranslatable
        case DeviceType.AnalogToDigitalConverter: return qsTr("ADC") + phrase.isTranslatable
        case DeviceType.DigitalToAnalogConverter: return qsTr("DAC") + phrase.isTranslatable
        case DeviceType.Madi: return qsTr("MADI") + phrase.isTranslatable
        case DeviceType.LumbraRack: return qsTr("Lumbra-Rack") + phrase.isTranslatable
        case DeviceType.FiskelRack: return qsTr("Fiskel-Rack") + phrase.isTranslatable
        case DeviceType.GavrinRack: return qsTr("Gavrin-Rack") + phrase.isTranslatable
        case DeviceType.RezeRoza: return (shortened ? qsTr("Gavrin-Min R") : qsTr("Gavrin-Mini Rack")) + phrase.isTranslatable
        case DeviceType.ZozoDodo: return (shortened ? qsTr("Gavrin-Nan R") : qsTr("Gavrin-Nano Rack")) + phrase.isTranslatable
        case DeviceType.HosvarRack: return qsTr("HosvarRack") + phrase.isTranslatable
        case DeviceType.Dante: return qsTr("Dante") + phrase.isTranslatable
        case DeviceType.Aviom: return qsTr("Aviom") + phrase.isTranslatable
        case DeviceType.SoundGrid: return qsTr("Waves") + phrase.isTranslatable
        case DeviceType.Pellion: return qsTr("Pellion") + phrase.isTranslatable
        case DeviceType.MicrophoneInput: return qsTr("Mic In") + phrase.isTranslatable
        case DeviceType.Automixer: return qsTr("AMM") + phrase.isTranslatable
        case DeviceType.DudidIzeroMe: return qsTr("Wrexa ME") + phrase.isTranslatable
        case DeviceType.Tarnak: return qsTr("Tarnak") + phrase.isTranslatable
        case DeviceType.JuveltStageRack: return qsTr("Juvelt-Rack") + phrase.isTranslatable
        case DeviceType.YarnicWallRack:
        case DeviceType.YarnicWallLcdRack: return qsTr("Yarnic-Rack") + phrase.isTranslatable
        case DeviceType.Klang: return "KLANG"
        }
        return ""
    }

    function autoRouteEnabledForDevice(device) {
        const selected = functions.selectedDevice
        return selected !== null && RoutingUtils.autoRoutingAllowedForDevice(functions.routeSelectionType, selected.deviceType)
    }

    function _firstDeviceOfType(deviceType) {
        const ports = ioModel.ports
        for (let p = 0; p < ports.count; ++p) {
            const port = ports.portAt(p)
            for (let d = 0; d < port.devices.count; ++d) {
                const device = port.devices.deviceAt(d)
                if (device && device.deviceType === deviceType)
                    return {port: port, device: device}
            }
        }
        return {port: null, device: null}
    }

    function _deviceRoutedTo(port, socket) {
        if (functions.routeSelectionMode === RouteSelection.SelectReceiver) {
            for (let r = 0; r < socket.receiverSocketCount; ++r) {
                const device = port.findDeviceForReceiverSocket(socket.receiverSocketAt(r))
                if (device)
                    return device
            }
            return null
        }
        return port.findDeviceForSenderSocket(socket.senderSocket)
    }

    // The port and device a socket is routed to, else the first device of the default type.
    function findPortAndDeviceForSocket(socket, defaultDeviceType) {
        if (socket && socket.isRouted) {
            const ports = ioModel.ports
            for (let p = 0; p < ports.count; ++p) {
                const port = ports.portAt(p)
                const device = _deviceRoutedTo(port, socket)
                if (device)
                    return {port: port, device: device}
            }
        }
        if (defaultDeviceType !== undefined && defaultDeviceType !== null)
            return _firstDeviceOfType(defaultDeviceType)
        return {port: null, device: null}
    }
}
