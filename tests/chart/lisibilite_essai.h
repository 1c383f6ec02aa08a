#pragma once

#include "platform/page/ControlePage.h"
#include "platform/page/Document.h"

#include <QLineF>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

// Contrôles de lisibilité d'une page écrite : les boîtes des mots que pdftotext relit dans le
// PDF (en points), et les opérations enregistrées pour les images.
namespace lisibilite
{

struct Mot
{
    int page = 0; // depuis 1
    QString texte;
    QRectF boite; // en points, y vers le bas
};

// Les mots du PDF avec leurs boîtes, page par page ; vide si pdftotext échoue.
inline std::vector<Mot> LisMots(const QString& cheminPdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                  QStringLiteral("UTF-8"), cheminPdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(120000))
        return {};
    const QString xhtml = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression balise(
        QStringLiteral("<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<Mot> mots;
    int page = 0;
    for (auto it = balise.globalMatch(xhtml); it.hasNext();)
    {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == QLatin1String("<page "))
        {
            ++page;
            continue;
        }
        const double x1 = m.captured(1).toDouble();
        const double y1 = m.captured(2).toDouble();
        mots.push_back({page, QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText(),
                        QRectF(x1, y1, m.captured(3).toDouble() - x1, m.captured(4).toDouble() - y1)});
    }
    return mots;
}

// Hauteur de la boîte d'un mot de 1 point : pdftotext donne aux mots la boîte pleine de leur
// police (ascendante plus descendante), un peu plus haute que le corps pour nos polices.
constexpr double kBoiteParPoint = 1.1;
constexpr double kCorpsMinimal = 5.0;

// Deux boîtes se recouvrent quand elles se croisent, dans les deux sens, de plus du quart de la
// hauteur de la plus petite : des lignes un peu plus serrées que la boîte pleine de la police
// restent lisibles.
inline bool Recouvrent(const QRectF& a, const QRectF& b)
{
    const double marge = 0.25 * std::min(a.height(), b.height());
    const double dx = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const double dy = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return dx > marge && dy > marge;
}

inline QString Decrit(const Mot& m)
{
    return QStringLiteral("p%1 « %2 » (%3, %4, h %5)")
        .arg(m.page)
        .arg(m.texte)
        .arg(m.boite.x(), 0, 'f', 1)
        .arg(m.boite.y(), 0, 'f', 1)
        .arg(m.boite.height(), 0, 'f', 1);
}

// Un mot d'un texte écrit de bas en haut ou de haut en bas : pdftotext n'en dit rien, mais les
// mots d'une telle ligne ont tous la même abscisse et la même largeur, l'un contre l'autre.
inline bool EstVertical(const std::vector<Mot>& mots, std::size_t i)
{
    const Mot& a = mots[i];
    for (std::size_t j = 0; j < mots.size(); ++j)
    {
        const Mot& b = mots[j];
        if (j != i && b.page == a.page && std::abs(b.boite.left() - a.boite.left()) < 0.01 &&
            std::abs(b.boite.right() - a.boite.right()) < 0.01 &&
            std::min(std::abs(b.boite.top() - a.boite.bottom()), std::abs(a.boite.top() - b.boite.bottom())) <
                a.boite.width())
            return true;
    }
    return false;
}

// Les défauts de lisibilité des mots : paires qui se recouvrent et mots trop petits, décrits.
// Le corps d'un mot se lit sur l'épaisseur de sa boîte en travers de l'écriture.
inline QStringList DefautsMots(const std::vector<Mot>& mots)
{
    QStringList defauts;
    for (std::size_t i = 0; i < mots.size(); ++i)
    {
        const Mot& a = mots[i];
        const bool petit = a.boite.height() < kCorpsMinimal * kBoiteParPoint;
        if (petit && !(a.boite.width() >= kCorpsMinimal * kBoiteParPoint && EstVertical(mots, i)))
            defauts << QStringLiteral("trop petit : ") + Decrit(a);
        for (std::size_t j = i + 1; j < mots.size() && mots[j].page == a.page; ++j)
            if (Recouvrent(a.boite, mots[j].boite))
                defauts << QStringLiteral("recouvrement : ") + Decrit(a) + QStringLiteral(" / ") +
                               Decrit(mots[j]);
    }
    return defauts;
}

// Les textes enregistrés sur une feuille qui empiètent sur une image, boîte de ligne contre
// rectangle de l'image, à la même tolérance que les mots entre eux.
inline QStringList DefautsImages(const page::Feuille& feuille, int numeroFeuille)
{
    std::vector<QRectF> images;
    for (const page::Operation& op : feuille.operations)
        if (const auto* image = std::get_if<page::OpImage>(&op))
            images.emplace_back(QPointF(image->x1, image->y1), QPointF(image->x2, image->y2));
    QStringList defauts;
    for (const page::Operation& op : feuille.operations)
    {
        const auto* t = std::get_if<page::OpTexte>(&op);
        if (t == nullptr || t->texte.trimmed().isEmpty())
            continue;
        const QRectF boite(t->x, t->y, t->largeur, t->hauteur);
        for (const QRectF& image : images)
            if (Recouvrent(boite, image.normalized()))
                defauts
                    << QStringLiteral("feuille %1 : « %2 » sur une image").arg(numeroFeuille).arg(t->texte);
    }
    return defauts;
}

// Les textes et les images d'une feuille, chacun avec sa boîte en twips.
inline std::vector<std::pair<QRectF, QString>> BoitesTextesEtImages(const page::Feuille& feuille)
{
    std::vector<std::pair<QRectF, QString>> boites;
    for (const page::Operation& op : feuille.operations)
    {
        if (const auto* t = std::get_if<page::OpTexte>(&op); t && !t->texte.trimmed().isEmpty())
            boites.emplace_back(page::BoiteTexte(*t), t->texte); // un texte tourné a sa boîte tournée
        else if (const auto* image = std::get_if<page::OpImage>(&op))
            boites.emplace_back(
                QRectF(QPointF(image->x1, image->y1), QPointF(image->x2, image->y2)).normalized(),
                QStringLiteral("image ") + image->source);
    }
    return boites;
}

// Le trait passe à plus de 10 twips à l'intérieur de la boîte.
inline bool Barre(const QLineF& trait, const QRectF& boite)
{
    const QRectF d = boite.adjusted(10, 10, -10, -10);
    const QLineF bords[] = {{d.topLeft(), d.topRight()},
                            {d.topRight(), d.bottomRight()},
                            {d.bottomRight(), d.bottomLeft()},
                            {d.bottomLeft(), d.topLeft()}};
    return d.contains(trait.p1()) || d.contains(trait.p2()) ||
           std::any_of(std::begin(bords), std::end(bords),
                       [&trait](const QLineF& bord)
                       { return trait.intersects(bord) == QLineF::BoundedIntersection; });
}

// Les traits venus d'ailleurs (les couples d'astres) qui barrent un texte ou une image posés dans
// la zone (le centre du thème). Les traits tout entiers dans la zone sont ceux de son propre dessin.
inline QStringList DefautsTraits(const page::Feuille& feuille, int numeroFeuille, const QRectF& zone)
{
    const auto boites = BoitesTextesEtImages(feuille);
    QStringList defauts;
    for (const page::Operation& op : feuille.operations)
    {
        const auto* l = std::get_if<page::OpLigne>(&op);
        if (l == nullptr || (zone.contains(QPointF(l->x1, l->y1)) && zone.contains(QPointF(l->x2, l->y2))))
            continue;
        const QLineF trait(l->x1, l->y1, l->x2, l->y2);
        for (const auto& [boite, quoi] : boites)
            if (boite.intersects(zone) && Barre(trait, boite))
                defauts << QStringLiteral("feuille %1 : un trait barre « %2 »").arg(numeroFeuille).arg(quoi);
    }
    return defauts;
}

// Les traits que la feuille « apres » a de plus que la feuille « avant » (le même thème dessiné
// sans eux) et qui barrent l'un de ses textes ou l'une de ses images, où qu'ils soient.
inline QStringList DefautsTraitsAjoutes(const page::Feuille& avant, const page::Feuille& apres,
                                        int numeroFeuille)
{
    auto cle = [](const page::OpLigne& l)
    {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(l.x1, 0, 'f', 1)
            .arg(l.y1, 0, 'f', 1)
            .arg(l.x2, 0, 'f', 1)
            .arg(l.y2, 0, 'f', 1);
    };
    QStringList dejaLa;
    for (const page::Operation& op : avant.operations)
        if (const auto* l = std::get_if<page::OpLigne>(&op))
            dejaLa << cle(*l);
    const auto boites = BoitesTextesEtImages(apres);
    QStringList defauts;
    for (const page::Operation& op : apres.operations)
    {
        const auto* l = std::get_if<page::OpLigne>(&op);
        if (l == nullptr || dejaLa.removeOne(cle(*l)))
            continue;
        const QLineF trait(l->x1, l->y1, l->x2, l->y2);
        for (const auto& [boite, quoi] : boites)
            if (Barre(trait, boite))
                defauts << QStringLiteral("feuille %1 : un trait de couple barre « %2 »")
                               .arg(numeroFeuille)
                               .arg(quoi);
    }
    return defauts;
}

} // namespace lisibilite
