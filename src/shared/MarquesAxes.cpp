#include "shared/MarquesAxes.h"

#include <QRegularExpression>

namespace texte
{

namespace
{

// « ⟦axe+ phrase⟧ » ; une marque que la coupe d'un membre aurait laissée sans fin court jusqu'au
// bout du texte.
const QRegularExpression& MotifMarque()
{
    static const QRegularExpression motif(QStringLiteral("⟦([a-z_]+)([+-])\\s*(.*?)(?:⟧|$)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return motif;
}

QString Nettoie(QString texte)
{
    static const QRegularExpression espaces(QStringLiteral("[ \\t]{2,}"));
    static const QRegularExpression avantPonctuation(QStringLiteral(" +(?=[,.])"));
    texte.remove(QChar(0x27E7));
    texte.replace(espaces, QStringLiteral(" "));
    texte.replace(avantPonctuation, QString());
    return texte;
}

// Chaque marque remplacée par sa phrase (garder vrai) ou retirée.
template <typename Garde> QString Resout(const QString& texte, Garde garde)
{
    if (!texte.contains(QChar(0x27E6)) && !texte.contains(QChar(0x27E7)))
        return texte;
    QString resultat;
    qsizetype debut = 0;
    for (const QRegularExpressionMatch& m : MotifMarque().globalMatch(texte))
    {
        resultat += texte.mid(debut, m.capturedStart() - debut);
        if (garde(m.captured(1), m.captured(2) == u"+" ? 1 : -1))
            resultat += m.captured(3);
        debut = m.capturedEnd();
    }
    resultat += texte.mid(debut);
    return Nettoie(resultat.trimmed().isEmpty() ? QString() : resultat);
}

} // namespace

QVector<std::pair<QString, int>> AxesDuTexte(const QString& texte)
{
    QVector<std::pair<QString, int>> axes;
    if (!texte.contains(QChar(0x27E6)))
        return axes;
    for (const QRegularExpressionMatch& m : MotifMarque().globalMatch(texte))
        axes.append({m.captured(1), m.captured(2) == u"+" ? 1 : -1});
    return axes;
}

QString DefaitMarquesAxes(const QString& texte)
{
    return Resout(texte, [](const QString&, int) { return true; });
}

QString GardeCotes(const QString& texte, const QHash<QString, int>& cotes)
{
    return Resout(texte, [&](const QString& axe, int cote)
                  { return !cotes.contains(axe) || cotes.value(axe) == cote; });
}

} // namespace texte
