// The smaller windows: the About box with its version line and links, the report window and
// the manual window.
#pragma once

#include <QObject>
#include <QUrl>

namespace vertan::ui::test {

class WindowsTest : public QObject {
    Q_OBJECT

  public slots:
    // Stands in for the desktop's handler of web and mail links.
    void openUrl(const QUrl& url) { openedUrls << url; }

  private slots:
    void versionLine_data();
    void versionLine();
    void aboutBoxShowsTheProgramFilesTimeStamp();
    void aboutBoxLinksOpenTheWebPageAndTheMail();
    void reportWindowIsReadOnlyMonospacedAndWraps();
    void manualWindowShowsTheManualOrSaysWhyNot();
    void manualWindowHasContentsSearchAndZoom();
    void fileDialogsSpeakRussian();

  private:
    QList<QUrl> openedUrls;
};

}  // namespace vertan::ui::test
