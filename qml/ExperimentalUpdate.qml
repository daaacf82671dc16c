// The builds of pull requests.
UpdateListView {
    title: "Update to Pull Request"
    titleColor: colors.matrixMenu
    listPath: "/updates/pullrequests/updates.php"
    updatePathPrefix: "/updates/pullrequests/"
    confirmationText: function(id) { return "Update console to PR:\n#" + id + "?" }
}
