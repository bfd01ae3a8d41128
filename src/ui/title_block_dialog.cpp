/*
 * Edits a project's title block in a modal dialog and keeps part of it, the organisation and the
 * surnames, in the user's settings. EditTitleBlock copies the fields into line edits and back
 * again after OK; it stores nothing in the settings itself. TitleBlockDefaults and
 * RememberTitleBlockDefaults read and write those settings through the same keys, so what one
 * stores the other finds. Surnames and dates are matched to roles by their index in
 * kSignatureRoles.
 */
#include "ui/title_block_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QVBoxLayout>

namespace vertan::ui {

namespace {

// Returned by value although QSettings cannot be copied: this relies on C++17 building the object
// directly in the caller's variable.
QSettings ProgramSettings() {
    return QSettings(QStringLiteral("vertan"), QStringLiteral("vertan"));
}

const QString kOrganisationKey = QStringLiteral("titleBlock/organisation");

// The key holds the role's position counted from one, so i = 0 gives titleBlock/surname1.
// Reordering kSignatureRoles would hand stored surnames to other roles.
QString SurnameKey(std::size_t i) {
    return QStringLiteral("titleBlock/surname%1").arg(i + 1);
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A width of 0 leaves the box's size to the layout. The name is copied into a QString here, so a
// temporary buffer will do.
QLineEdit* Edit(QWidget* parent, const std::string& text, const char* name, int width = 0) {
    auto* e = new QLineEdit(Q(text), parent);
    e->setObjectName(QLatin1String(name));
    if (width > 0) e->setMinimumWidth(width);
    return e;
}

}  // namespace

bool EditTitleBlock(QWidget* parent, TitleBlock& fields) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("TitleBlockDialog"));
    dialog.setWindowTitle(QStringLiteral("Основная надпись"));
    auto* form = new QFormLayout;
    QLineEdit* organisation = Edit(&dialog, fields.organisation, "ED_organisation", 320);
    QLineEdit* code = Edit(&dialog, fields.code, "ED_code");
    QLineEdit* object = Edit(&dialog, fields.object, "ED_object");
    QLineEdit* name = Edit(&dialog, fields.documentName, "ED_document");
    QLineEdit* stage = Edit(&dialog, fields.stage, "ED_stage");
    form->addRow(QStringLiteral("Организация:"), organisation);
    form->addRow(QStringLiteral("Шифр:"), code);
    form->addRow(QStringLiteral("Объект:"), object);
    form->addRow(QStringLiteral("Наименование документа:"), name);
    form->addRow(QStringLiteral("Стадия:"), stage);

    auto* people = new QGridLayout;
    people->addWidget(new QLabel(QStringLiteral("Фамилия"), &dialog), 0, 1);
    people->addWidget(new QLabel(QStringLiteral("Дата"), &dialog), 0, 2);
    std::array<QLineEdit*, kSignatureRoles.size()> surnames{}, dates{};
    for (std::size_t i = 0; i < kSignatureRoles.size(); ++i) {
        // Row 0 holds the column captions, so role 0 goes to row 1 and its boxes are ED_surname1
        // and ED_date1.
        const int row = static_cast<int>(i) + 1;
        people->addWidget(new QLabel(QString::fromUtf8(kSignatureRoles[i]), &dialog), row, 0);
        surnames[i] = Edit(&dialog, fields.signatures[i].surname,
                           QStringLiteral("ED_surname%1").arg(row).toLatin1().constData(), 200);
        dates[i] = Edit(&dialog, fields.signatures[i].date,
                        QStringLiteral("ED_date%1").arg(row).toLatin1().constData(), 80);
        people->addWidget(surnames[i], row, 1);
        people->addWidget(dates[i], row, 2);
    }
    auto* note = new QLabel(
        QStringLiteral("Листы и число листов заполняются при выводе документа. Организация и "
                       "фамилии запоминаются для новых проектов."),
        &dialog);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addLayout(people);
    layout->addWidget(note);
    layout->addWidget(buttons);

    // Cancel, Escape and the frame's close button all end here with `fields` untouched: nothing
    // above writes to it.
    if (dialog.exec() != QDialog::Accepted) return false;
    fields.organisation = organisation->text().toStdString();
    fields.code = code->text().toStdString();
    fields.object = object->text().toStdString();
    fields.documentName = name->text().toStdString();
    fields.stage = stage->text().toStdString();
    for (std::size_t i = 0; i < kSignatureRoles.size(); ++i) {
        fields.signatures[i].surname = surnames[i]->text().toStdString();
        fields.signatures[i].date = dates[i]->text().toStdString();
    }
    return true;
}

// A key not stored yet reads as an empty string; the fields not read here keep TitleBlock's
// initial values.
TitleBlock TitleBlockDefaults() {
    QSettings settings = ProgramSettings();
    TitleBlock t;
    t.organisation = settings.value(kOrganisationKey).toString().toStdString();
    for (std::size_t i = 0; i < kSignatureRoles.size(); ++i)
        t.signatures[i].surname = settings.value(SurnameKey(i)).toString().toStdString();
    return t;
}

// An empty field overwrites the stored value too. Code, object, document name, stage and dates are
// not kept.
void RememberTitleBlockDefaults(const TitleBlock& fields) {
    QSettings settings = ProgramSettings();
    settings.setValue(kOrganisationKey, Q(fields.organisation));
    for (std::size_t i = 0; i < kSignatureRoles.size(); ++i)
        settings.setValue(SurnameKey(i), Q(fields.signatures[i].surname));
}

}  // namespace vertan::ui
