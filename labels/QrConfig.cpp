/*
 * Binds the widgets of the cloud-server configuration page to a CloudSettings value. settings()
 * reads the fields and setFields writes them, while LoadUploadQR and SaveUploadQR move that value
 * to and from the shared settings through the query. The constructor wires the test, save, method
 * and folder controls, and a change of method toggles which fields are shown. Any widget pointer
 * may be null; the helpers below then skip it or give a default.
 */
#include "labels/QrConfig.h"

#include "labels/LabelErrors.h"
#include "platform/Paths.h"
#include "ui/RadioGroup.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tlp {

namespace {

// Reading a missing widget gives the fallback or an empty text; writing to one does nothing.
int itemIndex(const RadioGroup* group, int fallback)
{
    return group ? group->itemIndex() : fallback;
}

void setItemIndex(RadioGroup* group, int index)
{
    if (group)
        group->setItemIndex(index);
}

QString text(const QLineEdit* edit)
{
    return edit ? edit->text() : QString();
}

void setText(QLineEdit* edit, const QString& value)
{
    if (edit)
        edit->setText(value);
}

void setVisible(QWidget* widget, bool visible)
{
    if (widget)
        widget->setVisible(visible);
}

// Maps a group's index onto an enum with `count` items. An index outside 0..count-1 gives the
// fallback: for the TLS group, 4 or -1 gives FtpTlsMode::Implicit. A missing group yields the
// fallback's own index.
template <typename E> E choice(const RadioGroup* group, E fallback, int count)
{
    const int i = itemIndex(group, int(fallback));
    return i >= 0 && i < count ? E(i) : fallback;
}

} // namespace

QrConfig::QrConfig(const QrConfigPageWidgets& widgets, AdoQuery& qry1Ado, CloudUpload& upload,
                   QObject* parent)
    : QObject(parent), w(widgets), m_query(qry1Ado), m_upload(upload)
{
    // The dialog is parented to the copy-folder edit's window when that edit exists, and it starts
    // at the field's text as a native path.
    chooseFolder = [this](const QString& current) {
        return QFileDialog::getExistingDirectory(w.editQrCopyDirectory ? w.editQrCopyDirectory->window()
                                                                       : nullptr,
                                                 tr("Server-Verzeichnis"), nativePath(current));
    };
    if (w.btnQrCloudServerTest)
        connect(w.btnQrCloudServerTest, &QPushButton::clicked, this, [this] {
            // An error from the test or the save is caught here and shown in the error box instead
            // of leaving the slot.
            try {
                btnQrCloudServerTestClick();
            } catch (...) {
                showActionError(std::current_exception());
            }
        });
    if (w.LMDSpeedButton5)
        connect(w.LMDSpeedButton5, &QPushButton::clicked, this, [this] {
            try {
                SaveUploadQR();
            } catch (...) {
                showActionError(std::current_exception());
            }
        });
    if (w.rgrpUploadMethod)
        connect(w.rgrpUploadMethod, &RadioGroup::itemIndexChanged, this,
                [this] { ShowUploadMethodFields(); });
    if (w.btnQrCopyDirectory)
        connect(w.btnQrCopyDirectory, &QToolButton::clicked, this, [this] {
            // A cancelled dialog or an unset chooser leaves the field unchanged.
            const QString folder = chooseFolder ? chooseFolder(text(w.editQrCopyDirectory)) : QString();
            if (!folder.isEmpty())
                setText(w.editQrCopyDirectory, QDir::toNativeSeparators(folder));
        });
}

CloudSettings QrConfig::settings() const
{
    CloudSettings s;
    s.server = text(w.editQrUploadServer);
    s.port = text(w.editQrUploadPort);
    s.user = text(w.editQrUploadUser);
    s.password = text(w.editQrUploadPassword);
    s.folder = text(w.editQrUploadDirectory);
    // A missing method group counts as FTP upload. Unlike the TLS choices, the method index is
    // taken as it is, with no range check.
    s.method = itemIndex(w.rgrpUploadMethod, CloudSettings::FtpUpload);
    s.copyFolder = text(w.editQrCopyDirectory);
    s.tlsMode = choice(w.rgrpUseTLS, FtpTlsMode::Implicit, 4);
    s.sslVersion = choice(w.rgrpSSLVeersion, FtpSslVersion::SSLv23, 6);
    s.authType = choice(w.grpAuthType, FtpAuthType::Auto, 5);
    return s;
}

void QrConfig::setFields(const CloudSettings& s)
{
    setText(w.editQrUploadServer, s.server);
    setText(w.editQrUploadPort, s.port);
    setText(w.editQrUploadUser, s.user);
    setText(w.editQrUploadPassword, s.password);
    setText(w.editQrUploadDirectory, s.folder);
    setItemIndex(w.rgrpUploadMethod, s.method);
    setText(w.editQrCopyDirectory, s.copyFolder);
    setItemIndex(w.rgrpUseTLS, int(s.tlsMode));
    setItemIndex(w.rgrpSSLVeersion, int(s.sslVersion));
    setItemIndex(w.grpAuthType, int(s.authType));
}

void QrConfig::LoadUploadQR()
{
    // The guard's destructor shows the method's fields after the read, even when
    // readUploadSettings throws, before the exception propagates.
    struct ShowFields
    {
        QrConfig* self;
        ~ShowFields() { self->ShowUploadMethodFields(); }
    } showFields{this};
    // The read starts from the current field values, which are passed by reference for
    // readUploadSettings to fill.
    CloudSettings s = settings();
    readUploadSettings(m_query, s);
    setFields(s);
}

void QrConfig::SaveUploadQR()
{
    writeUploadSettings(m_query, settings());
}

void QrConfig::ShowUploadMethodFields()
{
    const int method = itemIndex(w.rgrpUploadMethod, CloudSettings::FtpUpload);
    // Any other index hides both the FTP fields and the copy fields.
    const bool ftp = method == CloudSettings::FtpUpload;
    const bool copy = method == CloudSettings::FileCopy;
    for (QWidget* widget :
         {static_cast<QWidget*>(w.editQrUploadPort), static_cast<QWidget*>(w.labQrUploadPort),
          static_cast<QWidget*>(w.editQrUploadUser), static_cast<QWidget*>(w.labQrUploadUser),
          static_cast<QWidget*>(w.editQrUploadPassword), static_cast<QWidget*>(w.labQrUploadPassword),
          static_cast<QWidget*>(w.btnQrCloudServerTest)})
        setVisible(widget, ftp);
    for (QWidget* widget :
         {static_cast<QWidget*>(w.editQrCopyDirectory), static_cast<QWidget*>(w.labQrCopyDirectory),
          static_cast<QWidget*>(w.btnQrCopyDirectory), static_cast<QWidget*>(w.labQrCopyDirectoryBeispiel)})
        setVisible(widget, copy);
}

void QrConfig::btnQrCloudServerTestClick()
{
    // The test uses the live fields, not the stored settings, so unsaved changes are tested too.
    m_upload.testConnection(settings());
}

} // namespace tlp
