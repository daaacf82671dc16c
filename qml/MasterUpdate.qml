import "javascript/BuildServer.js" as BuildServer

// The builds of the master branch.
UpdateListView {
    title: "Update to Master"
    titleColor: colors.inputChannel
    listPath: "/updates/updates.php"
    updatePathPrefix: "/updates/"
    itemTitle: BuildServer.masterTitle
    confirmationText: function(id) { return "Update console to:\n" + BuildServer.masterVersion(id) + "?" }
}
