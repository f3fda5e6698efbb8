#include "cards/label.h"

namespace vobrant::cards {
namespace {

QString controlOf(const QString& code) {
  const QString digits = code.mid(1);
  const QString number = QString::number(digits.toInt());
  switch (code.front().toLatin1()) {
    case 'o':
      return "og" + number;
    case 'q':
      return "oq" + number;
    case 'g':
      return "ge" + digits;
    case 'd':
      return "tday" + digits;
    default:
      return code;
  }
}

}  // namespace

QString properCase(const QString& text) {
  QString result = text.toLower();
  for (qsizetype place = 0; place < result.size(); ++place) {
    if (place == 0 || result[place - 1] == u' ')
      result[place] = result[place].toUpper();
  }
  return result;
}

QString unfilledLabel() {
  return QString(60, u' ');
}

QStringList unfilledLabels(qsizetype count) {
  return QStringList(count, unfilledLabel());
}

QString pageName(const QString& caption) {
  return caption.mid(2, 20).trimmed();
}

QString Label::text(const Dictionary& texts) const {
  const auto entry = texts.testo_diz(caption.key);
  if (!entry)
    return caption.fallback + ending;
  return (wording ? wording(entry->text) : entry->text) + ending;
}

QString Label::tip(const Dictionary& texts) const {
  return hasTip ? texts.tip(caption.key) : QString();
}

Label Label::withoutTip() const {
  Label label = *this;
  label.hasTip = false;
  return label;
}

Label Label::lentTo(QString control) const {
  return {.caption = caption, .name = std::move(control), .wording = wording, .ending = ending};
}

Label Label::worded(Wording newWording) const {
  Label label = *this;
  label.wording = newWording;
  return label;
}

Label Label::followedBy(QString newEnding) const {
  Label label = *this;
  label.ending = std::move(newEnding);
  return label;
}

Label Label::reportedAs(QString value, Wording newWording) const {
  Label label = *this;
  label.reportName = std::move(value);
  label.reportWording = newWording;
  return label;
}

Label fixed(QString text) {
  return {fixedCaption(std::move(text))};
}

Label KeyFamily::operator()(const QString& code, QString fallback) const {
  return {{family + code, std::move(fallback)}, controlOf(code), code.startsWith(u'o')};
}

Label KeyFamily::operator()(char letter, int number, QString fallback) const {
  return (*this)(numberedKey(QChar(letter), number), std::move(fallback));
}

}  // namespace vobrant::cards
