-- Les soixante couples du cycle sexagésimal : tronc céleste et branche terrestre.
-- La ligne n a le tronc ((n - 1) mod 10) + 1 et la branche ((n - 1) mod 12) + 1 ;
-- Element et NomArbre sont l'élément « sonore » du couple (table traditionnelle des trente noms,
-- chacun partagé par deux lignes consécutives), et non l'élément du tronc.
-- caracsigne parle de la personne née sous le couple : chaque mot qui change avec son sexe porte
-- ses deux formes, « [masculin|féminin] », que l'impression résout.
CREATE TABLE ARBRES (
    num INTEGER PRIMARY KEY,
    ArbreChinois TEXT NOT NULL,  -- branche, écrite comme dans la table des noms de branches
    Tronc TEXT NOT NULL,         -- tronc, GIAP … QUY
    nomTronc TEXT NOT NULL,      -- nom du tronc à l'affichage
    Arbre TEXT NOT NULL,         -- animal de la branche, en capitales
    Qualite TEXT NOT NULL,       -- YANG ou YIN
    Element TEXT NOT NULL,
    NomArbre TEXT NOT NULL,      -- nom de destin du couple
    Numsigne INTEGER NOT NULL,   -- numéro du signe, 1 à 12
    caracsigne TEXT NOT NULL     -- caractère général du signe, lignes séparées par des sauts de ligne
);
INSERT INTO ARBRES (num, ArbreChinois, Tronc, nomTronc, Arbre, Qualite, Element, NomArbre, Numsigne, caracsigne) VALUES
(1, 'Tî', 'GIAP', 'Giáp', 'RAT', 'YANG', 'Métal', 'Métal au fond de la mer', 1, 'Giáp Tý réunit le Bois yang du tronc et l''Eau de la branche : l''eau nourrit l''arbre, et [ce Rat|cette native du Rat] grandit volontiers sous la protection des autres.
Son destin est le Métal au fond de la mer : une valeur réelle mais enfouie, qui ne se montre qu''avec le temps et l''effort.
Plus [droit|droite] que la plupart des Rats, [il|elle] aime commencer, fonder, prendre la tête d''une entreprise naissante.
Sa prudence [d''épargnant|d''épargnante] [le|la] retient parfois d''oser ; [il|elle] gagne à faire remonter à la lumière les talents qu''[il|elle] garde en réserve.'),
(2, 'Suu', 'AT', 'Ất', 'BUFFLE', 'YIN', 'Métal', 'Métal au fond de la mer', 2, 'Ất Sửu unit le Bois yin du tronc à la Terre de la branche : l''herbe pousse dans le champ labouré, souple sur un fond très lourd.
[Ce Buffle|Cette native du Buffle] garde l''endurance de son signe mais l''exerce avec plus de douceur et de patience envers autrui.
Le Métal au fond de la mer marque une richesse qui mûrit lentement, à l''abri des regards, souvent après une première moitié de vie laborieuse.
Yin, [il|elle] préfère servir une œuvre durable plutôt que d''en briguer le premier rang.
Son écueil est la rumination : une rancœur gardée trop longtemps pèse sur sa santé comme sur ses liens.'),
(3, 'Dan', 'BINH', 'Bính', 'TIGRE', 'YANG', 'Feu', 'Feu du fourneau', 3, 'Bính Dần place le Feu yang, le soleil, sur le Bois du Tigre : le bois alimente la flamme et l''ardeur du signe s''en trouve doublée.
Le Feu du fourneau dit une chaleur contenue et utile, qui transforme la matière au lieu de tout brûler.
[Ce Tigre|Cette native du Tigre] rayonne, inspire et protège ; [il|elle] s''impose naturellement dans les situations de crise.
Il lui faut un but à sa mesure, faute de quoi son énergie tourne à l''agitation et à la colère.'),
(4, 'Mao', 'DINH', 'Đinh', 'CHAT', 'YIN', 'Feu', 'Feu du fourneau', 4, 'Đinh Mão joint le Feu yin de la chandelle au Bois tendre du Chat : une lumière douce entretenue par un combustible délicat.
Sa nature est raffinée, attentive au détail, douée pour les arts, le soin et l''accueil.
Le Feu du fourneau l''invite à cuire lentement ses projets : [il|elle] réussit par la constance plutôt que par l''éclat.
Yin, [il|elle] se protège et se replie quand l''atmosphère se tend.
[Il|Elle] doit se garder de s''épuiser à plaire à chacun et ménager sa propre flamme.'),
(5, 'Thin', 'MAU', 'Mậu', 'DRAGON', 'YANG', 'Bois', 'Bois de la grande forêt', 5, 'Mậu Thìn est une Terre yang sur une branche de Terre : montagne sur montagne, le Dragon y gagne une assise massive.
Son destin, le Bois de la grande forêt, annonce une ambition qui s''étend et abrite beaucoup de monde.
[Bâtisseur|Bâtisseuse], [il|elle] voit loin et sait rassembler des moyens considérables autour d''un dessein.
L''excès de Terre [le|la] rend [têtu|têtue] et [lent|lente] à changer de cap ; l''écoute d''un conseil extérieur lui est précieuse.'),
(6, 'Ty', 'KY', 'Kỷ', 'SERPENT', 'YIN', 'Bois', 'Bois de la grande forêt', 6, 'Kỷ Tỵ met la Terre yin, le champ, sous le Feu du Serpent : le feu réchauffe et fertilise la terre, qui l''accueille et le retient.
[Ce Serpent|Cette native du Serpent] est plus pratique et plus accessible que les autres Serpents ; son intelligence se tourne vers l''utile.
Le Bois de la grande forêt lui donne un horizon large et le goût de la connaissance qui s''accumule.
Yin, [il|elle] agit en coulisse, [patient|patiente], et récolte ce qu''[il|elle] a semé en silence.
[Il|Elle] doit veiller à ne pas confondre discrétion et dissimulation.'),
(7, 'Ngo', 'CANH', 'Canh', 'CHEVAL', 'YANG', 'Terre', 'Terre du bord de la route', 7, 'Canh Ngọ pose le Métal yang, la hache, sur le Feu du Cheval : le feu forge le métal, au prix d''une tension constante.
[Ce Cheval|Cette native du Cheval] est [vif|vive], [tranché|tranchée], capable de décisions rapides et de coups d''éclat.
La Terre du bord de la route évoque un chemin fréquenté : [il|elle] vit au milieu des gens, des voyages et des échanges.
Sa franchise peut blesser ; la maîtrise de la parole est son principal apprentissage.'),
(8, 'Mui', 'TAN', 'Tân', 'CHÈVRE', 'YIN', 'Terre', 'Terre du bord de la route', 8, 'Tân Mùi unit le Métal yin, le bijou, à la Terre de la Chèvre : la terre porte et fait naître le métal précieux.
[Ce natif de la Chèvre|Cette Chèvre] a du goût, un sens aigu de la forme, et un attachement fort à la sécurité matérielle.
Sa destinée, la Terre du bord de la route, [le|la] met au service du passage : [il|elle] accueille, nourrit, soutient les autres.
Yin et sensible, [il|elle] se blesse facilement d''une critique.
Une vie ordonnée et un cercle fidèle lui rendent toute sa force.'),
(9, 'Than', 'NHAM', 'Nhâm', 'SINGE', 'YANG', 'Métal', 'Métal du tranchant de l''épée', 9, 'Nhâm Thân joint l''Eau yang, l''océan, au Métal du Singe : le métal engendre l''eau, et l''esprit du Singe coule avec une aisance rare.
Intelligence vive, mémoire, adresse : [il|elle] comprend tout très vite et s''adapte à tous les milieux.
Le Métal du tranchant de l''épée lui donne un esprit incisif, capable de trancher les nœuds les plus serrés.
[Il|Elle] doit prendre garde à la dispersion et à l''ironie qui coupe autant que la lame.'),
(10, 'Dau', 'QUY', 'Quý', 'COQ', 'YIN', 'Métal', 'Métal du tranchant de l''épée', 10, 'Quý Dậu place l''Eau yin, la rosée, sur le Métal du Coq : un métal poli que l''eau fait briller.
[Ce Coq|Cette native du Coq] est [exact|exacte], [soigneux|soigneuse], [exigeant|exigeante] envers [lui-même|elle-même] comme envers les autres.
Le Métal du tranchant de l''épée accentue la netteté de son jugement : [il|elle] discerne, classe, corrige.
Yin, [il|elle] garde une part de retenue et de mélancolie sous un dehors soigné.
Apprendre l''indulgence adoucit ses relations et apaise ses tensions intérieures.'),
(11, 'Tuat', 'GIAP', 'Giáp', 'CHIEN', 'YANG', 'Feu', 'Feu du sommet de la montagne', 11, 'Giáp Tuất pose le Bois yang, le grand arbre, sur la Terre sèche du Chien : l''arbre s''enracine dans une terre aride et lutte pour tenir.
[Ce Chien|Cette native du Chien] est [droit|droite], [loyal|loyale], [prompt|prompte] à défendre les faibles et à dénoncer l''injustice.
Le Feu du sommet de la montagne se voit de loin : [il|elle] devient souvent un repère, une conscience pour son entourage.
Son idéalisme [le|la] rend sévère ; [il|elle] gagne à accepter l''imperfection des hommes.'),
(12, 'Hoi', 'AT', 'Ất', 'SANGLIER', 'YIN', 'Feu', 'Feu du sommet de la montagne', 12, 'Ất Hợi unit le Bois yin, la plante grimpante, à l''Eau du Sanglier : l''eau nourrit la plante, qui prospère sans effort apparent.
[Ce Sanglier|Cette native du Sanglier] est [bon|bonne], [généreux|généreuse], d''une grande simplicité de cœur, [aimé|aimée] de ceux qui [le|la] connaissent.
Le Feu du sommet de la montagne éclaire les alentours : sa chaleur profite à tous, parfois à ses dépens.
Yin, [il|elle] se laisse volontiers entraîner et peut se montrer trop [confiant|confiante].
Il lui faut apprendre à dire non pour protéger ce qu''[il|elle] a bâti.'),
(13, 'Tî', 'BINH', 'Bính', 'RAT', 'YANG', 'Eau', 'Eau du ruisseau de la vallée', 1, 'Bính Tý oppose le Feu yang du soleil à l''Eau du Rat : l''eau de la branche tempère une flamme qui voudrait s''étendre.
[Ce Rat|Cette native du Rat] est plus [expansif|expansive] que ses semblables ; [il|elle] aime paraître, parler, convaincre, et brille en société.
L''Eau du ruisseau de la vallée court vite et clair : son esprit est mobile, ingénieux, prompt à trouver un passage.
Le conflit entre tronc et branche [le|la] rend [nerveux|nerveuse] ; [il|elle] alterne élans et inquiétudes.
[Il|Elle] trouve son équilibre dans un travail qui lui laisse de l''initiative sans l''exposer à l''excès.'),
(14, 'Suu', 'DINH', 'Đinh', 'BUFFLE', 'YIN', 'Eau', 'Eau du ruisseau de la vallée', 2, 'Đinh Sửu place le Feu yin de la lampe sur la Terre du Buffle : la flamme réchauffe la terre et lui donne vie.
[Ce Buffle|Cette native du Buffle] est plus [chaleureux|chaleureuse] et plus [ouvert|ouverte] qu''on ne l''attend de son signe ; sa fermeté se double d''un vrai dévouement.
L''Eau du ruisseau de la vallée adoucit ses angles : [il|elle] sait contourner l''obstacle au lieu de s''y heurter.
Yin, [il|elle] travaille dans l''ombre avec une régularité exemplaire.
[Il|Elle] se méfie de la nouveauté et doit parfois se forcer à sortir de ses habitudes.'),
(15, 'Dan', 'MAU', 'Mậu', 'TIGRE', 'YANG', 'Terre', 'Terre des remparts', 3, 'Mậu Dần pose la Terre yang, la montagne, sur le Bois du Tigre : le bois perce la terre, et [ce Tigre|cette native du Tigre] doit conquérir son assise.
[Courageux|Courageuse] et [ambitieux|ambitieuse], [il|elle] aime la stabilité autant que l''aventure et cherche à bâtir quelque chose de solide.
La Terre des remparts en fait [un protecteur|une protectrice] : [il|elle] défend sa famille, son groupe, son territoire.
La tension entre tronc et branche [le|la] pousse à des entreprises difficiles, où [il|elle] se révèle pleinement.'),
(16, 'Mao', 'KY', 'Kỷ', 'CHAT', 'YIN', 'Terre', 'Terre des remparts', 4, 'Kỷ Mão unit la Terre yin, le jardin, au Bois du Chat : la plante prend racine dans une terre meuble mais l''épuise si l''on n''y prend garde.
[Ce Chat|Cette native du Chat] est [doux|douce], [accueillant|accueillante], [soucieux|soucieuse] de son foyer et du bien-être des siens.
La Terre des remparts lui donne un besoin de murs sûrs : [il|elle] ne se livre que derrière une protection éprouvée.
Yin et [prudent|prudente], [il|elle] évite les risques et préfère une réussite modeste à une gloire incertaine.
[Il|Elle] gagne à faire confiance à ses propres capacités, souvent plus grandes qu''[il|elle] ne le croit.'),
(17, 'Thin', 'CANH', 'Canh', 'DRAGON', 'YANG', 'Métal', 'Métal de la cire blanche', 5, 'Canh Thìn place le Métal yang sur la Terre du Dragon : la terre engendre le métal, et [ce Dragon|cette native du Dragon] en reçoit une force d''acier.
[Décidé|Décidée], autoritaire, [il|elle] tranche vite et mène les siens avec assurance.
Le Métal de la cire blanche désigne un métal encore mou, en fusion : une puissance qui attend d''être façonnée par l''expérience.
Son franc-parler et son goût du commandement appellent une maîtrise de soi qu''[il|elle] conquiert avec l''âge.'),
(18, 'Ty', 'TAN', 'Tân', 'SERPENT', 'YIN', 'Métal', 'Métal de la cire blanche', 6, 'Tân Tỵ pose le Métal yin, le bijou, sur le Feu du Serpent : le feu fond le métal, et la branche travaille sans cesse le tronc.
[Ce Serpent|Cette native du Serpent] est [raffiné|raffinée], [subtil|subtile], [doué|douée] d''un sens esthétique et d''une intelligence très fine.
Le Métal de la cire blanche évoque une matière qui prend la forme qu''on lui donne : [il|elle] se transforme au fil des épreuves.
Yin, [il|elle] garde ses ambitions pour [lui|elle] et avance par des voies détournées.
La tension intérieure qu''[il|elle] porte se soulage par l''art, l''étude ou une pratique régulière.'),
(19, 'Ngo', 'NHAM', 'Nhâm', 'CHEVAL', 'YANG', 'Bois', 'Bois du saule', 7, 'Nhâm Ngọ oppose l''Eau yang, l''océan, au Feu du Cheval : l''eau contient la fougue, au prix d''une lutte intérieure.
[Ce Cheval|Cette native du Cheval] est [indépendant|indépendante], [vif|vive], [attiré|attirée] par les voyages et les horizons lointains.
Le Bois du saule plie sans rompre : [il|elle] se relève des revers avec une souplesse étonnante.
Son humeur change comme le vent ; il lui faut un cadre choisi librement pour donner sa mesure.'),
(20, 'Mui', 'QUY', 'Quý', 'CHÈVRE', 'YIN', 'Bois', 'Bois du saule', 8, 'Quý Mùi place l''Eau yin, la pluie fine, sur la Terre de la Chèvre : la terre retient l''eau, et la douceur du signe s''y alourdit parfois.
[Ce natif de la Chèvre|Cette Chèvre] est sensible, [imaginatif|imaginative], fidèle en amitié et très [attaché|attachée] à ses proches.
Le Bois du saule [le|la] rend [gracieux|gracieuse] et adaptable, mais aussi vulnérable aux influences.
Yin, [il|elle] a besoin d''être [rassuré|rassurée] pour oser.
Un environnement paisible et un talent cultivé lui assurent une vie heureuse.'),
(21, 'Than', 'GIAP', 'Giáp', 'SINGE', 'YANG', 'Eau', 'Eau de la source', 9, 'Giáp Thân pose le Bois yang, le grand arbre, sur le Métal du Singe : la hache menace l''arbre, et [ce Singe|cette native du Singe] vit sous tension.
[Il|Elle] est [inventif|inventive], [entreprenant|entreprenante], toujours en quête d''une idée neuve ou d''un défi à relever.
L''Eau de la source jaillit d''elle-même : ses ressources intérieures se renouvellent sans cesse.
Le conflit entre tronc et branche [le|la] rend [impatient|impatiente] ; [il|elle] réussit quand [il|elle] accepte de finir ce qu''[il|elle] a commencé.'),
(22, 'Dau', 'AT', 'Ất', 'COQ', 'YIN', 'Eau', 'Eau de la source', 10, 'Ất Dậu unit le Bois yin de la fleur au Métal du Coq : la lame taille la plante, qui doit se plier à la règle.
[Ce Coq|Cette native du Coq] est [précis|précise], [consciencieux|consciencieuse], [soucieux|soucieuse] d''ordre et d''apparence, souvent plus timide qu''il n''y paraît.
L''Eau de la source lui donne une pureté d''intention et un goût sincère pour la vérité.
Yin, [il|elle] se juge sévèrement et se reproche ses moindres fautes.
[Il|Elle] s''épanouit quand son exigence sert un métier où la minutie est reconnue.'),
(23, 'Tuat', 'BINH', 'Bính', 'CHIEN', 'YANG', 'Terre', 'Terre du toit', 11, 'Bính Tuất place le Feu yang du soleil sur la Terre du Chien : le feu nourrit la terre, et la loyauté du signe se fait ardente.
[Ce Chien|Cette native du Chien] est [généreux|généreuse], [franc|franche], [engagé|engagée], [prêt|prête] à se battre pour une cause juste.
La Terre du toit protège ceux qu''elle couvre : [il|elle] se sent responsable de son foyer et de son entourage.
Son enthousiasme s''emporte parfois ; [il|elle] gagne à mesurer ses engagements.'),
(24, 'Hoi', 'DINH', 'Đinh', 'SANGLIER', 'YIN', 'Terre', 'Terre du toit', 12, 'Đinh Hợi oppose le Feu yin de la chandelle à l''Eau du Sanglier : la petite flamme vacille au-dessus de l''eau.
[Ce Sanglier|Cette native du Sanglier] est sensible, [cultivé|cultivée], [plein|pleine] de délicatesse sous des dehors simples.
La Terre du toit lui donne le goût de la maison, du refuge, de la vie de famille bien gardée.
Yin, [il|elle] doute [de lui|d''elle] et se laisse décourager par l''hostilité.
Un entourage bienveillant suffit à raviver sa confiance et sa générosité.'),
(25, 'Tî', 'MAU', 'Mậu', 'RAT', 'YANG', 'Feu', 'Feu de la foudre', 1, 'Mậu Tý pose la Terre yang, la montagne, sur l''Eau du Rat : la terre endigue l''eau et canalise une intelligence qui voudrait se répandre.
[Ce Rat|Cette native du Rat] est plus [posé|posée] et plus solide que ses semblables ; [il|elle] construit patiemment une fortune ou une position.
Le Feu de la foudre annonce des tournants brusques : sa vie connaît des coups de théâtre qu''[il|elle] sait retourner à son profit.
[Il|Elle] aime l''argent pour la sécurité qu''il procure et se montre [un gestionnaire avisé|une gestionnaire avisée].'),
(26, 'Suu', 'KY', 'Kỷ', 'BUFFLE', 'YIN', 'Feu', 'Feu de la foudre', 2, 'Kỷ Sửu double la Terre : la terre yin du tronc repose sur la terre de la branche, et le Buffle devient un roc.
[Travailleur|Travailleuse] infatigable, [discret|discrète], [il|elle] accomplit jour après jour ce que d''autres abandonnent.
Le Feu de la foudre frappe rarement mais fort : sa colère, longtemps contenue, éclate sans prévenir.
Yin, [il|elle] se méfie des honneurs et préfère la reconnaissance de ses proches.
Il lui faut veiller à ne pas s''enfermer dans le devoir et à s''accorder du repos.'),
(27, 'Dan', 'CANH', 'Canh', 'TIGRE', 'YANG', 'Bois', 'Bois du pin et du cyprès', 3, 'Canh Dần place le Métal yang, la hache, sur le Bois du Tigre : le métal taille le bois, et [ce Tigre|cette native du Tigre] se forge dans l''adversité.
[Combatif|Combative], intrépide, [il|elle] ne recule devant aucun obstacle et se relève de chaque chute.
Le Bois du pin et du cyprès reste vert en hiver : son caractère résiste aux épreuves et gagne en noblesse avec l''âge.
Sa rudesse peut heurter ; la patience est la vertu qu''[il|elle] a le plus à apprendre.'),
(28, 'Mao', 'TAN', 'Tân', 'CHAT', 'YIN', 'Bois', 'Bois du pin et du cyprès', 4, 'Tân Mão unit le Métal yin, l''aiguille, au Bois du Chat : une lame fine sur un bois tendre, qui pique plus qu''elle ne coupe.
[Ce Chat|Cette native du Chat] est [vif|vive] d''esprit, critique, [doué|douée] pour l''analyse et les travaux délicats.
Le Bois du pin et du cyprès lui donne une fidélité et une constance rares dans l''amitié.
Yin, [il|elle] cache ses blessures derrière la réserve ou l''ironie.
[Il|Elle] s''apaise auprès de proches qui savent lire derrière ses mots.'),
(29, 'Thin', 'NHAM', 'Nhâm', 'DRAGON', 'YANG', 'Eau', 'Eau du long fleuve', 5, 'Nhâm Thìn pose l''Eau yang, l''océan, sur la Terre du Dragon : le Dragon trouve ici son élément, l''eau profonde où il règne.
[Puissant|Puissante], [ambitieux|ambitieuse], [il|elle] voit grand et sait entraîner les foules par sa conviction.
L''Eau du long fleuve traverse des pays entiers : son influence s''étend loin et dure longtemps.
[Il|Elle] doit se méfier de l''orgueil et de la démesure, qui font déborder le fleuve.'),
(30, 'Ty', 'QUY', 'Quý', 'SERPENT', 'YIN', 'Eau', 'Eau du long fleuve', 6, 'Quý Tỵ place l''Eau yin, la rosée, sur le Feu du Serpent : l''eau et le feu se tiennent en respect, et l''esprit du Serpent en devient aigu.
[Ce Serpent|Cette native du Serpent] est [intuitif|intuitive], [pénétrant|pénétrante], [doué|douée] d''une mémoire et d''une perspicacité remarquables.
L''Eau du long fleuve lui donne de la persévérance : [il|elle] atteint ses buts par des détours patients.
Yin, [il|elle] se tient à l''écart des foules et garde ses secrets.
La méfiance est son risque ; un confident sûr lui est d''un grand secours.'),
(31, 'Ngo', 'GIAP', 'Giáp', 'CHEVAL', 'YANG', 'Métal', 'Métal dans le sable', 7, 'Giáp Ngọ pose le Bois yang, le grand arbre, sur le Feu du Cheval : le bois alimente le feu, et l''élan du Cheval s''embrase.
[Entreprenant|Entreprenante], [rayonnant|rayonnante], [il|elle] se lance avec fougue et entraîne les autres dans son sillage.
Le Métal dans le sable est un or mêlé au sable : sa valeur doit être triée, dégagée de ses excès pour paraître.
[Il|Elle] dépense son énergie sans compter et doit apprendre à la ménager.'),
(32, 'Mui', 'AT', 'Ất', 'CHÈVRE', 'YIN', 'Métal', 'Métal dans le sable', 8, 'Ất Mùi unit le Bois yin, l''herbe, à la Terre de la Chèvre : l''herbe couvre la prairie, et la Chèvre y trouve sa pâture.
[Doux|Douce], artiste, [conciliant|conciliante], [il|elle] sait créer autour [de lui|d''elle] une atmosphère paisible.
Le Métal dans le sable lui promet une richesse qui se découvre peu à peu, souvent par un talent longtemps ignoré.
Yin, [il|elle] dépend beaucoup de l''approbation des autres.
[Il|Elle] se fortifie en prenant des décisions par [lui-même|elle-même], même petites.'),
(33, 'Than', 'BINH', 'Bính', 'SINGE', 'YANG', 'Feu', 'Feu au pied de la montagne', 9, 'Bính Thân place le Feu yang, le soleil, sur le Métal du Singe : le feu fond le métal, et l''ingéniosité du Singe devient brûlante.
[Brillant|Brillante], habile, [plein|pleine] de ressources, [il|elle] excelle partout où il faut improviser.
Le Feu au pied de la montagne éclaire la vallée : [il|elle] rayonne dans son cercle proche plus que sur la scène publique.
[Il|Elle] s''ennuie vite et risque de disperser ses dons ; un objectif durable [le|la] rassemble.'),
(34, 'Dau', 'DINH', 'Đinh', 'COQ', 'YIN', 'Feu', 'Feu au pied de la montagne', 10, 'Đinh Dậu pose le Feu yin de la lampe sur le Métal du Coq : la flamme patiente affine le métal et en révèle l''éclat.
[Ce Coq|Cette native du Coq] est [méticuleux|méticuleuse], [élégant|élégante], [soucieux|soucieuse] de bien faire, [fier|fière] de son travail.
Le Feu au pied de la montagne lui donne une chaleur discrète, appréciée de ceux qui vivent auprès [de lui|d''elle].
Yin, [il|elle] s''inquiète du jugement d''autrui et prépare tout avec excès.
[Il|Elle] gagne à laisser une part d''imprévu dans sa vie.'),
(35, 'Tuat', 'MAU', 'Mậu', 'CHIEN', 'YANG', 'Bois', 'Bois de la plaine', 11, 'Mậu Tuất double la Terre yang : montagne sur terre ferme, le Chien y devient un gardien inébranlable.
[Loyal|Loyale] jusqu''à l''entêtement, [il|elle] défend ses principes sans jamais transiger.
Le Bois de la plaine pousse à découvert : [il|elle] vit sans détour, [exposé|exposée], [franc|franche] avec chacun.
L''excès de Terre [le|la] rend rigide ; [il|elle] gagne à accepter que d''autres voient autrement [que lui|qu''elle].'),
(36, 'Hoi', 'KY', 'Kỷ', 'SANGLIER', 'YIN', 'Bois', 'Bois de la plaine', 12, 'Kỷ Hợi pose la Terre yin, le champ, sur l''Eau du Sanglier : la terre boit l''eau et devient fertile, mais boueuse si l''eau déborde.
[Ce Sanglier|Cette native du Sanglier] est [laborieux|laborieuse], [bienveillant|bienveillante], [attaché|attachée] aux plaisirs simples et à l''abondance.
Le Bois de la plaine s''étend librement : [il|elle] aime l''espace, la nature, la table partagée.
Yin, [il|elle] cède facilement pour éviter le conflit.
Il lui faut un peu de discipline pour que sa générosité ne devienne pas gaspillage.'),
(37, 'Tî', 'CANH', 'Canh', 'RAT', 'YANG', 'Terre', 'Terre du mur', 1, 'Canh Tý place le Métal yang sur l''Eau du Rat : le métal engendre l''eau, et la vivacité du Rat s''appuie sur une volonté ferme.
[Ce Rat|Cette native du Rat] est [décidé|décidée], [organisé|organisée], moins [charmeur|charmeuse] que [combatif|combative], et vise des résultats concrets.
La Terre du mur protège et sépare : [il|elle] dresse des limites nettes entre sa vie privée et le monde.
Son sens de l''épargne confine parfois à la méfiance ; [il|elle] gagne à ouvrir sa porte.'),
(38, 'Suu', 'TAN', 'Tân', 'BUFFLE', 'YIN', 'Terre', 'Terre du mur', 2, 'Tân Sửu pose le Métal yin, le joyau, sur la Terre du Buffle : la terre porte le minerai, et [ce Buffle|cette native du Buffle] recèle plus de finesse qu''[il|elle] n''en montre.
[Consciencieux|Consciencieuse], [ordonné|ordonnée], [il|elle] aime le travail bien fini et les objets de qualité.
La Terre du mur lui donne le goût des fondations : [il|elle] bâtit une vie stable, pierre après pierre.
Yin, [il|elle] parle peu de ses sentiments, qu''[il|elle] exprime par des actes.
Sa raideur s''assouplit quand [il|elle] se sent [reconnu|reconnue].'),
(39, 'Dan', 'NHAM', 'Nhâm', 'TIGRE', 'YANG', 'Métal', 'Métal de la feuille d''or', 3, 'Nhâm Dần place l''Eau yang, l''océan, sur le Bois du Tigre : l''eau nourrit le bois, et l''audace du Tigre est portée par une grande intelligence.
[Ce Tigre|Cette native du Tigre] est [ouvert|ouverte], [généreux|généreuse], [curieux|curieuse] du monde, [doué|douée] pour convaincre et pour enseigner.
Le Métal de la feuille d''or est un or battu, mince et brillant : son éclat est réel mais demande à être protégé.
[Il|Elle] prend parfois des risques mal calculés ; un conseiller prudent lui est précieux.'),
(40, 'Mao', 'QUY', 'Quý', 'CHAT', 'YIN', 'Métal', 'Métal de la feuille d''or', 4, 'Quý Mão unit l''Eau yin, la pluie, au Bois du Chat : la pluie fait pousser la plante tendre, et la sensibilité du Chat s''épanouit.
[Ce Chat|Cette native du Chat] est [intuitif|intuitive], [rêveur|rêveuse], très [réceptif|réceptive] aux ambiances et aux personnes.
Le Métal de la feuille d''or lui donne de l''élégance et un goût sûr, mais aussi une certaine fragilité.
Yin, [il|elle] fuit la dispute et se retire au moindre orage.
Une activité créatrice ou soignante donne un sens à sa délicatesse.'),
(41, 'Thin', 'GIAP', 'Giáp', 'DRAGON', 'YANG', 'Feu', 'Feu de la lampe', 5, 'Giáp Thìn pose le Bois yang, le grand arbre, sur la Terre du Dragon : l''arbre domine la terre, et [ce Dragon|cette native du Dragon] s''élève par son propre effort.
[Fier|Fière], idéaliste, [il|elle] se fixe des buts élevés et ne supporte pas la médiocrité.
Le Feu de la lampe éclaire dans l''obscurité : [il|elle] guide les autres, surtout quand les temps sont durs.
Sa droiture peut tourner à l''intransigeance ; la souplesse lui ouvre bien des portes.'),
(42, 'Ty', 'AT', 'Ất', 'SERPENT', 'YIN', 'Feu', 'Feu de la lampe', 6, 'Ất Tỵ place le Bois yin, la liane, sur le Feu du Serpent : le bois nourrit le feu, et l''intelligence du Serpent s''en trouve avivée.
[Ce Serpent|Cette native du Serpent] est [charmeur|charmeuse], diplomate, habile à obtenir ce qu''[il|elle] veut sans heurter personne.
Le Feu de la lampe évoque une lumière qu''il faut entretenir : son inspiration a besoin de calme et d''huile, c''est-à-dire d''étude.
Yin, [il|elle] s''attache profondément et peut devenir [possessif|possessive].
[Il|Elle] gagne à faire confiance sans chercher à tout contrôler.'),
(43, 'Ngo', 'BINH', 'Bính', 'CHEVAL', 'YANG', 'Eau', 'Eau du fleuve céleste', 7, 'Bính Ngọ double le Feu yang : soleil sur feu, le Cheval y brûle d''une ardeur rare.
[Passionné|Passionnée], intrépide, [brillant|brillante], [il|elle] veut tout vivre intensément et tout de suite.
L''Eau du fleuve céleste, la pluie venue d''en haut, tempère cet incendie : la mesure lui vient de l''extérieur, d''un maître ou d''une épreuve.
Son impulsivité est son grand risque ; l''apprendre tôt lui épargne bien des regrets.'),
(44, 'Mui', 'DINH', 'Đinh', 'CHÈVRE', 'YIN', 'Eau', 'Eau du fleuve céleste', 8, 'Đinh Mùi pose le Feu yin, la chandelle, sur la Terre de la Chèvre : le feu réchauffe la terre, et la Chèvre y gagne en assurance.
[Il|Elle] est [attentionné|attentionnée], [plein|pleine] de tact, [doué|douée] pour l''accueil, la cuisine, les arts du foyer.
L''Eau du fleuve céleste lui donne une imagination vaste et une aspiration spirituelle marquée.
Yin, [il|elle] se confie peu et rumine ses chagrins.
Une pratique artistique l''aide à exprimer ce qu''[il|elle] tait.'),
(45, 'Than', 'MAU', 'Mậu', 'SINGE', 'YANG', 'Terre', 'Terre de la grande route', 9, 'Mậu Thân place la Terre yang sur le Métal du Singe : la terre engendre le métal, et l''habileté du Singe repose sur une base solide.
[Ce Singe|Cette native du Singe] est pragmatique, [débrouillard|débrouillarde], [bon organisateur|bonne organisatrice], capable de mener de grands projets.
La Terre de la grande route est ouverte à tous les voyageurs : [il|elle] aime les échanges, le commerce et les déplacements.
Son assurance peut verser dans la suffisance ; [il|elle] gagne à écouter les plus modestes.'),
(46, 'Dau', 'KY', 'Kỷ', 'COQ', 'YIN', 'Terre', 'Terre de la grande route', 10, 'Kỷ Dậu pose la Terre yin, le champ, sur le Métal du Coq : la terre nourrit le métal, et l''exigence du Coq se fait pratique.
[Ce Coq|Cette native du Coq] est [travailleur|travailleuse], économe, fiable, [attaché|attachée] à la bonne tenue de sa maison et de ses comptes.
La Terre de la grande route [le|la] met en contact avec beaucoup de gens, qu''[il|elle] sert avec sérieux.
Yin, [il|elle] supporte mal la critique et s''en défend par la minutie.
La reconnaissance de son travail est pour [lui|elle] la meilleure récompense.'),
(47, 'Tuat', 'CANH', 'Canh', 'CHIEN', 'YANG', 'Métal', 'Métal des bijoux', 11, 'Canh Tuất place le Métal yang sur la Terre du Chien : la terre produit le métal, et la loyauté du Chien devient une armure.
[Ce Chien|Cette native du Chien] est [courageux|courageuse], intègre, parfois brusque, toujours [prêt|prête] à défendre les siens.
Le Métal des bijoux est un métal travaillé : ses qualités brutes s''affinent avec l''expérience et l''éducation.
Son sens de la justice [le|la] rend inflexible ; l''indulgence fait [de lui un chef respecté|d''elle une dirigeante respectée].'),
(48, 'Hoi', 'TAN', 'Tân', 'SANGLIER', 'YIN', 'Métal', 'Métal des bijoux', 12, 'Tân Hợi pose le Métal yin, le bijou, sur l''Eau du Sanglier : le métal engendre l''eau, et la bonté du Sanglier se fait raffinée.
[Ce Sanglier|Cette native du Sanglier] est [généreux|généreuse], sincère, [amateur|amatrice] de beaux objets et de plaisirs choisis.
Le Métal des bijoux lui donne du goût et un certain éclat social ; [il|elle] aime recevoir et faire plaisir.
Yin, [il|elle] se laisse parfois duper par trop de confiance.
Un peu de méfiance lui évite les pertes sans ternir sa bienveillance.'),
(49, 'Tî', 'NHAM', 'Nhâm', 'RAT', 'YANG', 'Bois', 'Bois du mûrier', 1, 'Nhâm Tý double l''Eau : l''océan du tronc rejoint l''eau de la branche, et le Rat y nage dans son élément.
[Intelligent|Intelligente], adaptable, [intuitif|intuitive], [il|elle] perçoit les courants avant les autres et sait en profiter.
Le Bois du mûrier nourrit le ver à soie : son talent est de faire fructifier ce qui semble modeste, et d''en tirer une richesse durable.
L''excès d''Eau [le|la] rend [changeant|changeante] et [inquiet|inquiète] ; un point d''ancrage, foyer ou métier, lui est indispensable.'),
(50, 'Suu', 'QUY', 'Quý', 'BUFFLE', 'YIN', 'Bois', 'Bois du mûrier', 2, 'Quý Sửu pose l''Eau yin, la pluie, sur la Terre du Buffle : la terre absorbe l''eau, et la patience du Buffle se fait profonde.
[Ce Buffle|Cette native du Buffle] est [réfléchi|réfléchie], tenace, [doté|dotée] d''une vie intérieure plus riche qu''on ne [le|la] soupçonne.
Le Bois du mûrier lui promet une réussite patiente, fruit d''un travail utile et régulier.
Yin, [il|elle] garde longtemps ses peines et ses griefs.
[Il|Elle] gagne à parler plus tôt de ce qui [le|la] trouble.'),
(51, 'Dan', 'GIAP', 'Giáp', 'TIGRE', 'YANG', 'Eau', 'Eau du grand torrent', 3, 'Giáp Dần double le Bois yang : le grand arbre pousse sur sa propre branche, et le Tigre y est roi de la forêt.
[Ce Tigre|Cette native du Tigre] est noble, [indépendant|indépendante], d''une franchise entière, [né|née] pour commander plutôt que pour obéir.
L''Eau du grand torrent dévale avec force : sa vie est mouvementée, faite d''élans et de ruptures.
Il lui faut canaliser cette puissance vers un but pour qu''elle construise au lieu d''emporter.'),
(52, 'Mao', 'AT', 'Ất', 'CHAT', 'YIN', 'Eau', 'Eau du grand torrent', 4, 'Ất Mão double le Bois yin : la fleur sur la tige tendre, le Chat y atteint toute sa grâce.
[Il|Elle] est [délicat|délicate], [courtois|courtoise], [épris|éprise] d''harmonie, [doué|douée] pour le dessin, la musique ou le soin des plantes.
L''Eau du grand torrent contraste avec cette douceur : des événements soudains bousculent parfois sa vie paisible.
Yin, [il|elle] plie sous la pression et s''y épuise.
Apprendre à affirmer ses choix est pour [lui|elle] une forme de protection.'),
(53, 'Thin', 'BINH', 'Bính', 'DRAGON', 'YANG', 'Terre', 'Terre du sable', 5, 'Bính Thìn place le Feu yang, le soleil, sur la Terre du Dragon : le feu engendre la terre, et la majesté du Dragon s''en trouve éclairée.
[Généreux|Généreuse], enthousiaste, [il|elle] aime être au centre et réchauffe ceux qui l''entourent.
La Terre du sable est meuble et changeante : ses réalisations demandent à être consolidées pour durer.
[Il|Elle] promet beaucoup ; tenir ses engagements fonde sa véritable autorité.'),
(54, 'Ty', 'DINH', 'Đinh', 'SERPENT', 'YIN', 'Terre', 'Terre du sable', 6, 'Đinh Tỵ double le Feu yin : la flamme de la lampe sur le feu de la branche, et le Serpent y devient d''une lucidité brûlante.
[Ce Serpent|Cette native du Serpent] est [passionné|passionnée] sous un calme apparent, [intuitif|intuitive], capable d''une grande concentration.
La Terre du sable glisse entre les doigts : ses biens et ses attachements lui paraissent fragiles, ce qui nourrit son besoin de contrôle.
Yin, [il|elle] garde ses émotions sous clé jusqu''à ce qu''elles débordent.
Un exutoire régulier, sport ou méditation, préserve son équilibre.'),
(55, 'Ngo', 'MAU', 'Mậu', 'CHEVAL', 'YANG', 'Feu', 'Feu du ciel', 7, 'Mậu Ngọ pose la Terre yang, la montagne, sur le Feu du Cheval : le feu engendre la terre, et l''ardeur du Cheval gagne en assise.
[Ce Cheval|Cette native du Cheval] est énergique, [entreprenant|entreprenante], plus [constant|constante] que ses semblables, capable de mener une œuvre à terme.
Le Feu du ciel est la lumière du soleil lui-même : [il|elle] a du rayonnement, de la présence, un besoin d''être [vu|vue].
Son franc-parler et son orgueil sont à surveiller, surtout envers ses proches.'),
(56, 'Mui', 'KY', 'Kỷ', 'CHÈVRE', 'YIN', 'Feu', 'Feu du ciel', 8, 'Kỷ Mùi double la Terre yin : le champ sur la prairie, la Chèvre y trouve une stabilité inhabituelle pour son signe.
[Il|Elle] est [bienveillant|bienveillante], [patient|patiente], [attaché|attachée] aux traditions et aux liens de famille.
Le Feu du ciel éclaire et réchauffe sans s''épuiser : [il|elle] rayonne par la douceur et la constance plus que par l''éclat.
Yin, [il|elle] s''inquiète pour les siens et porte leurs soucis.
[Il|Elle] doit se réserver une part de la chaleur qu''[il|elle] donne.'),
(57, 'Than', 'CANH', 'Canh', 'SINGE', 'YANG', 'Bois', 'Bois du grenadier', 9, 'Canh Thân double le Métal yang : la hache sur le métal de la branche, et le Singe y prend un tranchant redoutable.
[Ce Singe|Cette native du Singe] est énergique, [audacieux|audacieuse], efficace dans l''action, [prompt|prompte] à saisir les occasions.
Le Bois du grenadier porte des fruits aux graines nombreuses : sa vie est féconde en projets, en amitiés, en descendance.
L''excès de Métal [le|la] rend [dur|dure] et [impatient|impatiente] ; la diplomatie adoucit ses victoires.'),
(58, 'Dau', 'TAN', 'Tân', 'COQ', 'YIN', 'Bois', 'Bois du grenadier', 10, 'Tân Dậu double le Métal yin : le bijou sur le métal du Coq, qui y gagne un éclat sans égal.
[Ce Coq|Cette native du Coq] est perfectionniste, [élégant|élégante], d''une grande exactitude dans le travail et la parole.
Le Bois du grenadier lui promet des fruits abondants, pourvu qu''[il|elle] laisse à ses projets le temps de mûrir.
Yin, [il|elle] se montre critique envers [lui-même|elle-même] jusqu''à l''excès.
L''humour et l''indulgence rendent sa rigueur plus aimable.'),
(59, 'Tuat', 'NHAM', 'Nhâm', 'CHIEN', 'YANG', 'Eau', 'Eau de la grande mer', 11, 'Nhâm Tuất place l''Eau yang, l''océan, sur la Terre du Chien : la terre endigue l''eau, et la loyauté du Chien contient une grande force.
[Ce Chien|Cette native du Chien] est [protecteur|protectrice], juste, [doté|dotée] d''une vision large et d''un sens aigu des responsabilités.
L''Eau de la grande mer est vaste et profonde : [il|elle] a de l''envergure, de la patience, une capacité d''accueil peu commune.
La tension entre tronc et branche [le|la] rend [anxieux|anxieuse] ; la confiance dans ses proches [le|la] soulage.'),
(60, 'Hoi', 'QUY', 'Quý', 'SANGLIER', 'YIN', 'Eau', 'Eau de la grande mer', 12, 'Quý Hợi double l''Eau yin : la pluie sur l''eau du Sanglier, qui clôt le cycle dans une grande profondeur.
[Ce Sanglier|Cette native du Sanglier] est sensible, [intuitif|intuitive], [généreux|généreuse], [doué|douée] d''une riche imagination et d''une foi sincère.
L''Eau de la grande mer recueille toutes les rivières : [il|elle] accueille chacun, pardonne volontiers, voit grand.
Yin, [il|elle] peut se laisser envahir par les émotions des autres.
Des limites claires lui permettent de rester [bon|bonne] sans s''oublier.');
