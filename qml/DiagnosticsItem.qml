// A diagnostics entry without an icon.
DiagnosticsIconItem {
    _showIcon: false
}
