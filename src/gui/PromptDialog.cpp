/*
 * Wraps message boxes, text input and file dialogs behind one object so that they can be answered
 * without showing anything. Strings queued in nextAnswers are taken in order, one per prompt, and
 * while any remain no dialog is shown. Messages and prompts are recorded in shown before the
 * answer is taken; file dialogs are not recorded.
 */
#include "gui/PromptDialog.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

Prompts::Prompts(QWidget* parent)
    : m_parent(parent)
{
}

// Pops the oldest queued answer, or returns nothing when the queue is empty.
std::optional<QString> Prompts::takeAnswer()
{
    if (nextAnswers.empty())
        return std::nullopt;
    QString a = nextAnswers.front();
    nextAnswers.pop_front();
    return a;
}

void Prompts::error(const QString& text)
{
    shown << text;
    // A queued answer, whatever its text, stands for the box being closed.
    if (takeAnswer())
        return;
    QMessageBox::critical(m_parent, QString(), text);
}

void Prompts::information(const QString& text, const QString& title)
{
    shown << text;
    if (takeAnswer())
        return;
    QMessageBox::information(m_parent, title, text);
}

bool Prompts::yesNo(const QString& text, const QString& title)
{
    shown << text;
    if (auto a = takeAnswer())
        return *a == QLatin1String("yes");
    return QMessageBox::question(m_parent, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

QString Prompts::input(const QString& caption, const QString& prompt, const QString& preset)
{
    shown << prompt;
    // A null answer stands for cancel and returns the preset, as a cancelled dialog does.
    if (auto a = takeAnswer())
        return a->isNull() ? preset : *a;
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, preset, &ok);
    return ok ? text : preset;
}

std::optional<QString> Prompts::ask(const QString& caption, const QString& prompt, const QString& preset)
{
    shown << prompt;
    // Here a null answer means cancel and returns no value, so callers can tell it apart from an
    // empty entry.
    if (auto a = takeAnswer())
        return a->isNull() ? std::nullopt : a;
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, preset, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

QString Prompts::saveFileName(const QString& proposedPath, const QString& filter,
                              const QString& defaultSuffix)
{
    if (auto a = takeAnswer())
        return *a;
    QFileDialog dialog(m_parent, QString(), proposedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // With several filters a name typed without suffix takes the one of the filter chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
        // The suffix is the text after the first "*." up to a space, without ")". "PDF (*.pdf)"
        // gives pdf, and "Images (*.png *.jpg)" gives png.
        const qsizetype star = chosen.indexOf(QLatin1String("*."));
        if (star >= 0)
            dialog.setDefaultSuffix(
                chosen.mid(star + 2).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(')')));
    });
    dialog.selectFile(proposedPath);
    // Cancel, or no file selected, gives an empty string.
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
}

QString Prompts::openFileName(const QString& directory, const QString& filter, const QString& defaultSuffix)
{
    if (auto a = takeAnswer())
        return *a;
    QFileDialog dialog(m_parent, QString(), directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only an existing file can be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(defaultSuffix);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
}
