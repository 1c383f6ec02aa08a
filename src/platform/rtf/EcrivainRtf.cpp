#include "platform/rtf/EcrivainRtf.h"

#include <QHash>
#include <QStringList>
#include <cmath>

namespace rtf
{

namespace
{

// Les caractères de Windows-1252 de 0x80 à 0x9F, que le texte riche écrit en \'xx.
constexpr char16_t kWindows1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                       0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int OctetWindows1252(char16_t c)
{
    if (c >= 0xA0 && c <= 0xFF)
        return c;
    for (int i = 0; i < 32; ++i)
        if (kWindows1252[i] != 0 && kWindows1252[i] == c)
            return 0x80 + i;
    return -1;
}

QString Echappe(const QString& texte)
{
    QString sortie;
    for (QChar qc : texte)
    {
        const char16_t c = qc.unicode();
        if (c == u'\\' || c == u'{' || c == u'}')
            sortie += QLatin1Char('\\') + qc;
        else if (c == u'\t')
            sortie += QStringLiteral("\\tab ");
        else if (c < 0x80)
            sortie += qc;
        else if (const int octet = OctetWindows1252(c); octet >= 0)
            sortie += QStringLiteral("\\'%1").arg(octet, 2, 16, QLatin1Char('0'));
        else
            // \u prend un entier signé sur 16 bits, suivi d'un caractère de repli.
            sortie += QStringLiteral("\\u%1?").arg(static_cast<int>(static_cast<qint16>(c)));
    }
    return sortie;
}

} // namespace

QString EchappeTexteRtf(const QString& texte)
{
    QString sortie;
    sortie.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i)
    {
        const QChar c = texte[i];
        if (c == u'\\' || c == u'{' || c == u'}')
            sortie += QLatin1Char('\\') + c;
        else if (c == u'\r' || c == u'\n')
        {
            if (c == u'\r' && i + 1 < texte.size() && texte[i + 1] == u'\n')
                ++i;
            sortie += QLatin1Char(' ');
        }
        else
            sortie += c;
    }
    return sortie;
}

QString EcrisRtf(const Document& document)
{
    // Les tables des polices et des couleurs, dans l'ordre de première apparition ; chaque
    // segment retrouve son numéro d'une recherche, même quand chacun a sa couleur.
    QStringList polices;
    QList<Couleur> couleurs;
    QHash<QString, qsizetype> numerosPolices;
    QHash<Couleur, qsizetype> numerosCouleurs;
    for (const Paragraphe& p : document.paragraphes)
        for (const Segment& s : p.segments)
        {
            if (s.format.police && !numerosPolices.contains(*s.format.police))
            {
                numerosPolices.insert(*s.format.police, polices.size());
                polices << *s.format.police;
            }
            if (s.format.couleur && !numerosCouleurs.contains(*s.format.couleur))
            {
                numerosCouleurs.insert(*s.format.couleur, couleurs.size());
                couleurs << *s.format.couleur;
            }
        }

    QString sortie = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\n{\\fonttbl");
    for (qsizetype i = 0; i < polices.size(); ++i)
        sortie += QStringLiteral("{\\f%1 %2;}").arg(i).arg(Echappe(polices[i]));
    // L'entrée 0 reste la couleur automatique.
    sortie += QStringLiteral("}\n{\\colortbl ;");
    for (Couleur c : couleurs)
        sortie += QStringLiteral("\\red%1\\green%2\\blue%3;")
                      .arg(c & 0xFF)
                      .arg((c >> 8) & 0xFF)
                      .arg((c >> 16) & 0xFF);
    sortie += QStringLiteral("}\n");

    for (qsizetype n = 0; n < document.paragraphes.size(); ++n)
    {
        const Paragraphe& p = document.paragraphes[n];
        if (n > 0)
            sortie += QStringLiteral("\\par\n");
        sortie += QStringLiteral("\\pard");
        sortie += p.alignement == Alignement::Centre   ? QStringLiteral("\\qc ")
                  : p.alignement == Alignement::Droite ? QStringLiteral("\\qr ")
                                                       : QStringLiteral("\\ql ");
        for (const Segment& s : p.segments)
        {
            const Format& f = s.format;
            QString mots;
            if (f.police)
                mots += QStringLiteral("\\f%1").arg(numerosPolices.value(*f.police));
            if (f.taille)
                mots += QStringLiteral("\\fs%1").arg(std::lround(*f.taille * 2));
            if (f.couleur)
                mots += QStringLiteral("\\cf%1").arg(numerosCouleurs.value(*f.couleur) + 1);
            if (f.gras)
                mots += QStringLiteral("\\b");
            if (f.italique)
                mots += QStringLiteral("\\i");
            if (f.souligne)
                mots += QStringLiteral("\\ul");
            if (f.barre)
                mots += QStringLiteral("\\strike");
            // Le blanc qui suit le dernier mot de contrôle n'appartient pas au texte.
            if (!mots.isEmpty())
                mots += QLatin1Char(' ');
            sortie += QLatin1Char('{') + mots + Echappe(s.texte) + QLatin1Char('}');
        }
    }
    sortie += QStringLiteral("}");
    return sortie;
}

} // namespace rtf
