#include "shared/Texte.h"

#include <cmath>

namespace texte
{

QString NettoieTexte(const QVariant& valeur)
{
    if (valeur.isNull() || valeur.typeId() != QMetaType::QString)
        return {};
    // Seuls les blancs sont ôtés : tabulations et fins de ligne font partie du texte.
    const QString t = valeur.toString();
    qsizetype debut = 0;
    qsizetype fin = t.size();
    while (debut < fin && t[debut] == QLatin1Char(' '))
        ++debut;
    while (fin > debut && t[fin - 1] == QLatin1Char(' '))
        --fin;
    return t.mid(debut, fin - debut);
}

QStringList Decoupe(const QString& texte, const QString& separateur)
{
    if (texte.isEmpty())
        return {};
    return texte.split(separateur);
}

QString FormatDecimal2(double valeur)
{
    // Arrondi au centième d'abord, pour que -0.001 ne s'écrive pas "-0.00".
    double arrondi = std::round(valeur * 100.0) / 100.0;
    if (arrondi == 0.0)
        arrondi = 0.0;
    return QString::number(arrondi, 'f', 2);
}

double LisNombre(const QString& texte, bool* ok)
{
    QString t = texte.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool lu = false;
    const double v = t.toDouble(&lu);
    if (ok)
        *ok = lu;
    return lu ? v : 0.0;
}

bool DecalageLisible(double hmn)
{
    return std::isfinite(hmn) && std::abs(hmn) <= 24.0;
}

HeuresMinutes DecoupeHMn(double hmn)
{
    HeuresMinutes r;
    r.heures = static_cast<int>(std::trunc(hmn));
    r.minutes = static_cast<int>(std::lround((hmn - r.heures) * 100.0));
    if (std::abs(r.minutes) >= 60)
    {
        // 4.995 arrondi donne 100 minutes : on reporte sur les heures.
        r.heures += r.minutes / 60;
        r.minutes %= 60;
    }
    return r;
}

void AjouteChiffres(QString& texte, int n, int largeur)
{
    int plafond = 1;
    for (int i = 0; i < largeur; ++i)
        plafond *= 10;
    if (n < 0 || n >= plafond)
    {
        texte += QStringLiteral("%1").arg(n, largeur, 10, QLatin1Char('0'));
        return;
    }
    const qsizetype debut = texte.size();
    texte.resize(debut + largeur);
    QChar* const chiffres = texte.data() + debut;
    for (int i = largeur - 1; i >= 0; --i, n /= 10)
        chiffres[i] = QLatin1Char(static_cast<char>('0' + n % 10));
}

std::optional<int> LisChiffres(QStringView texte)
{
    if (texte.isEmpty() || texte.size() > 9)
        return std::nullopt;
    int n = 0;
    for (const QChar c : texte)
    {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

} // namespace texte
