import QtQuick 2.15

// Stands for the console window's system control, whose commands do nothing visible on the
// desktop: it notes each command, and its copy and update states can be set.
QtObject {
    property bool omblermadiUpdating: false
    property bool fileCopying: false
    property int fileCopyProgress: 0
    property var calls: []

    signal diagnosticsCopyingChanged()

    function note(call) {
        calls = calls.concat([call])
    }

    function resetSystem() { note("resetSystem") }
    function flashOmblermadi() { note("flashOmblermadi") }
    function copyDiagnostics(location) { note("copyDiagnostics " + location) }
    function copyUserPartition(location) { note("copyUserPartition " + location) }
    function clearUserPartition() { note("clearUserPartition") }
    function cancelFileCopy() { note("cancelFileCopy") }
    function restartSystem() { note("restartSystem") }
    function quitForWorksurfaceTest() { note("quitForWorksurfaceTest") }
    function quitForURLUpdate(url) { note("quitForURLUpdate " + url) }
    function overrideFirmware(location) { note("overrideFirmware " + location); return false }
    function removeOverrideFirmware(firmware) { note("removeOverrideFirmware " + firmware); return false }
    function crash() { note("crash") }
    function dhcpRenew() { note("dhcpRenew") }
    function setIpAddress(address, mask) { note("setIpAddress " + address + " " + mask) }
    function setDviResolution(resolution) { note("setDviResolution " + resolution) }
    function setDviEnabled(enabled) { note("setDviEnabled " + enabled) }

    onFileCopyingChanged: diagnosticsCopyingChanged()
}
