#include "platform/page/Polices.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <algorithm>
#include <array>
#include <vector>

namespace page
{

namespace
{

// Appareil de mesure à 1440 points par pouce : une largeur en pixels y est une largeur en twips.
const QPaintDevice& AppareilMesure()
{
    static const QImage appareil = []
    {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int pointsParMetre = qRound(kTwipsParPouce / 0.0254);
        image.setDotsPerMeterX(pointsParMetre);
        image.setDotsPerMeterY(pointsParMetre);
        return image;
    }();
    return appareil;
}

} // namespace

QString NomPoliceInstallee(const QString& nomWindows)
{
    const QString nom = nomWindows.trimmed().toLower();
    if (nom == u"times new roman" || nom == u"times" || nom == u"ms serif")
        return QStringLiteral("Liberation Serif");
    if (nom == u"courier new" || nom == u"courier")
        return QStringLiteral("Liberation Mono");
    if (nom == u"arial" || nom == u"ms sans serif" || nom == u"helvetica" || nom.isEmpty())
        return QStringLiteral("Liberation Sans");
    if (nom == u"verdana" || nom == u"tahoma")
        return QStringLiteral("DejaVu Sans");
    return nomWindows.trimmed();
}

QFont PoliceQt(const Police& police, int dpi)
{
    QFont f(NomPoliceInstallee(police.nom));
    f.setPointSizeF(police.taille * kTwipsParPouce / dpi);
    f.setBold(police.gras);
    f.setItalic(police.italique);
    f.setUnderline(police.souligne);
    f.setStrikeOut(police.barre);
    // Sans calage sur la grille des pixels, les largeurs ne dépendent pas de la résolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::ForceOutline);
    return f;
}

size_t qHash(const Police& police, size_t graine)
{
    return qHashMulti(graine, police.nom, police.taille, police.gras, police.italique, police.souligne,
                      police.barre);
}

namespace
{

// Une police mesurée : ses métriques et les largeurs de ses textes, par texte.
struct PoliceMesuree
{
    PoliceMesuree(const Police& p, const QFontMetricsF& m)
        : police(p), metriques(m), interligne(m.lineSpacing()), ascendante(m.ascent())
    {
    }

    Police police;
    QFontMetricsF metriques;
    // Relues à chaque ligne posée : QFontMetricsF les recalcule à chaque appel.
    double interligne;
    double ascendante;
    QHash<QString, double> largeurs;
};

// Les polices mesurées du programme. Une largeur ne dépend que de la police (nom, corps, gras,
// italique, soulignement, barre : la clé entière) et du texte, sur l'appareil de mesure fixe ;
// elle ne change pas tant que le programme tourne. La mémoire est bornée : au-delà d'un nombre de
// polices ou de largeurs gardées, tout repart de zéro plutôt que de grossir sans fin.
class MemoireMesures
{
public:
    static MemoireMesures& instance()
    {
        // Jamais détruite : des métriques de police détruites après l'application graphique
        // toucheraient un cache de polices qui n'existe plus.
        static MemoireMesures* const memoire = new MemoireMesures;
        return *memoire;
    }

    double largeur(const Police& police, const QString& texte)
    {
        const QMutexLocker verrou(&garde_);
        return largeurDans(mesuree(police), texte);
    }

    MesuresTexte mesures(const Police& police, const QString& texte)
    {
        const QMutexLocker verrou(&garde_);
        PoliceMesuree& p = mesuree(police);
        return {largeurDans(p, texte), p.interligne, p.ascendante};
    }

    double interligne(const Police& police)
    {
        const QMutexLocker verrou(&garde_);
        return mesuree(police).interligne;
    }

    double ascendante(const Police& police)
    {
        const QMutexLocker verrou(&garde_);
        return mesuree(police).ascendante;
    }

private:
    // Sous la garde.
    double largeurDans(PoliceMesuree& p, const QString& texte)
    {
        constexpr qsizetype kLargeursGardees = 50000;
        if (const auto trouvee = p.largeurs.constFind(texte); trouvee != p.largeurs.constEnd())
            return *trouvee;
        if (largeursGardees_ >= kLargeursGardees)
        {
            for (PoliceMesuree& autre : polices_)
                autre.largeurs.clear();
            largeursGardees_ = 0;
        }
        const double largeur = p.metriques.horizontalAdvance(texte);
        p.largeurs.insert(texte, largeur);
        ++largeursGardees_;
        return largeur;
    }

    PoliceMesuree& mesuree(const Police& police)
    {
        constexpr std::size_t kPolicesGardees = 256;
        for (std::size_t i = 0; i < nombreRecentes_; ++i)
        {
            const std::size_t rang = recentes_[i];
            if (polices_[rang].police == police)
            {
                // Remontée en tête : la plus récente est essayée la première.
                std::rotate(recentes_.begin(), recentes_.begin() + i, recentes_.begin() + i + 1);
                return polices_[rang];
            }
        }
        std::size_t rang = 0;
        if (const auto trouvee = rangs_.constFind(police); trouvee != rangs_.constEnd())
            rang = *trouvee;
        else
        {
            if (polices_.size() >= kPolicesGardees)
            {
                polices_.clear();
                rangs_.clear();
                nombreRecentes_ = 0;
                largeursGardees_ = 0;
            }
            const QPaintDevice& appareil = AppareilMesure();
            polices_.emplace_back(police, QFontMetricsF(PoliceQt(police, appareil.logicalDpiY()), &appareil));
            rang = polices_.size() - 1;
            rangs_.insert(police, rang);
        }
        // La nouvelle venue prend la tête, la plus ancienne des récentes sort.
        nombreRecentes_ = std::min(nombreRecentes_ + 1, recentes_.size());
        std::rotate(recentes_.begin(), recentes_.begin() + nombreRecentes_ - 1,
                    recentes_.begin() + nombreRecentes_);
        recentes_[0] = rang;
        return polices_[rang];
    }

    QMutex garde_;
    std::vector<PoliceMesuree> polices_;
    // Rang de chaque police dans polices_.
    QHash<Police, std::size_t> rangs_;
    // Rangs des dernières polices servies, la plus récente d'abord : un thème ou une case de
    // calendrier alterne sans cesse entre quelques polices, et les chercher dans rangs_ coûterait
    // à chaque texte le hachage de leur nom.
    std::array<std::size_t, 4> recentes_{};
    std::size_t nombreRecentes_ = 0;
    qsizetype largeursGardees_ = 0;
};

} // namespace

double Metriques::largeur(const Police& police, const QString& texte)
{
    return MemoireMesures::instance().largeur(police, texte);
}

MesuresTexte Metriques::mesures(const Police& police, const QString& texte)
{
    return MemoireMesures::instance().mesures(police, texte);
}

double Metriques::interligne(const Police& police)
{
    return MemoireMesures::instance().interligne(police);
}

double Metriques::ascendante(const Police& police)
{
    return MemoireMesures::instance().ascendante(police);
}

} // namespace page
